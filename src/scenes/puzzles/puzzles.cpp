/*
 * Joins the puzzle code to the rest of the game in two ways: the windows are built at once and
 * stored in the dispatcher's fields, while the board items are registered as builders under
 * template names. A template therefore has to be registered before its name is asked for.
 */
#include "scenes/puzzles/puzzles.h"

#include "board/puzzles/am_label_item.h"
#include "board/puzzles/amount_label_item.h"
#include "board/puzzles/time_label_item.h"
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
  // The body comes first, because it supplies the stripe image that is coloured below. Both stripe
  // colours are the same, so the edge stays amber whichever of the two is picked.
  auto& hand = node.Add<Hand>();
  BuildLabelBody(hand);
  hand.stripecolors = {theme::kAccent, theme::kAccent};
  hand.StripeImg->SetColor(theme::kAccent);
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
  resources::RegisterTemplate("Item/TimeLabelItem", BuildHand<TimeLabelItem>);
  resources::RegisterTemplate("Item/AmountClueItem", BuildDial);
  resources::RegisterTemplate("Item/AmountLabelItem", BuildHand<AmountLabelItem>);
  // BuildLabelBody takes a component, not a bare node, so the lambda adds it first. Unlike the
  // hands, this label keeps the stripe that the body gives it.
  resources::RegisterTemplate("Item/AmLabelItem", [](Node& node) { BuildLabelBody(node.Add<AmLabelItem>()); });
  resources::RegisterTemplate("Item/VideoItem", BuildVideoMarker);
  resources::RegisterTemplate("Item/SumsignItem", BuildSummaryLine);
}

}  // namespace dravok
