#include "scenes/puzzles/puzzles.h"

#include "board/puzzles/am_label_item.h"
#include "board/puzzles/amount_label_item.h"
#include "board/puzzles/time_label_item.h"
#include "board/units/drag.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/app/resources.h"
#include "scenes/board/unit_bodies.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace dravok {
namespace {

// An amber edge tells a hand from a clue.
template <class Hand>
void BuildHand(Node& node) {
  auto& hand = node.Add<Hand>();
  BuildLabelBody(hand);
  hand.stripecolors = {theme::kAccent, theme::kAccent};
  hand.StripeImg->SetColor(theme::kAccent);
}

// A clock hand is caught anywhere along it: the grip lies under the label, which keeps its own taps.
void BuildClockHand(Node& node) {
  BuildHand<TimeLabelItem>(node);
  auto& hand = *node.Get<TimeLabelItem>();
  Image& grip = kit::AddShape(node, "Grip", kit::At({0, 0}, {0, TimeLabelItem::kGripWidth}), kClear);
  grip.catches_pointer = true;
  grip.node().SetPivot({0, 0.5f}).SendToBack();
  hand.grip = grip.node();
  node.Get<Drag>()->images.push_back(grip);
}

}  // namespace

void BuildPuzzleWindows(Node& layer, UnitUIManager& ui) {
  ui.PassKeyItemUI = BuildKeyWindow(layer);
  ui.PassWordUI = BuildPasswordWindow(layer);
  ui.ThinkItemUI = BuildThoughtWindow(layer);
  ui.ReasonItemUI = BuildSanityWindow(layer);
  ui.UDiscItemUI = BuildDriveWindow(layer);
  ui.InferItemUI = BuildInferenceWindow(layer);
  ui.SubwayItemUI = BuildSubwayWindow(layer);
  ui.VideoItemUI = BuildVideoWindow(layer);
  ui.RoleUnlockUI = BuildRoleWindow(layer);
}

void RegisterPuzzleTemplates() {
  resources::RegisterTemplate("Item/CombinationItem", BuildChip);
  resources::RegisterTemplate("Item/TimeClueItem", BuildClock);
  resources::RegisterTemplate("Item/TimeLabelItem", BuildClockHand);
  resources::RegisterTemplate("Item/AmountClueItem", BuildDial);
  resources::RegisterTemplate("Item/AmountLabelItem", BuildHand<AmountLabelItem>);
  resources::RegisterTemplate("Item/AmLabelItem", [](Node& node) { BuildLabelBody(node.Add<AmLabelItem>()); });
  resources::RegisterTemplate("Item/VideoItem", BuildVideoMarker);
  resources::RegisterTemplate("Item/SumsignItem", BuildSummaryLine);
}

}  // namespace dravok
