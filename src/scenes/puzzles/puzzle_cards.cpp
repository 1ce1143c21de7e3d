#include <cmath>
#include <glm/common.hpp>

#include "board/puzzles/amount_clue_item.h"
#include "board/puzzles/combination_item.h"
#include "board/puzzles/time_clue_item.h"
#include "scenes/board/unit_bodies.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"

namespace dravok {
namespace {

using namespace kit;

// A scale around a card, behind it. `numbers` stand at even steps clockwise from `first_degrees`.
struct Scale {
  float radius;
  int ticks;
  float first_degrees;
  std::vector<int> numbers;
};

// Returns the plate that the scale is drawn on.
const Node& AddScale(DialCard& card, const Scale& scale) {
  const auto on_circle = [](float degrees, float radius) {
    return Vec2(std::sin(degrees / kDegreesPerRadian), std::cos(degrees / kDegreesPerRadian)) * radius;
  };
  const float across = 2 * scale.radius + 16;
  Image& plate = AddShape(card.node(), "Scale", At({0, 0}, {across, across}), theme::kPanel.WithAlpha(0.45f), across);
  Node& ring = plate.SetBorder(3, theme::kDim).node();
  ring.SendToBack();

  const int ticks_between = scale.ticks / static_cast<int>(scale.numbers.size());
  for (int i = 0; i < scale.ticks; ++i) {
    const float degrees = scale.first_degrees + 360.f * i / scale.ticks;
    const bool numbered = i % ticks_between == 0;
    const Vec2 size = numbered ? Vec2(3, 14) : Vec2(1.5f, 7);
    AddShape(ring, "Tick", At(on_circle(degrees, scale.radius - size.y / 2), size), theme::kDim)
        .node()
        .SetRotation(-degrees);
    if (!numbered) continue;
    AddText(ring, "Number", At(on_circle(degrees, scale.radius - 32), {40, 30}), theme::kCaption.Sized(19),
            std::to_string(scale.numbers[i / ticks_between]));
  }
  return ring;
}

// The room that the registry lays no new unit in: the card's scale, the circle in which its hands turn, and where
// they rest on a new card. A hand is a short label, which reaches this far from its centre.
void KeepClear(DialCard& card, const Node& plate, float hand_length, std::initializer_list<Vec3> rests) {
  constexpr Vec2 kHandReach{45, 25};
  Rect room{-plate.Size() * 0.5f, plate.Size() * 0.5f};
  const auto take = [&room](Vec2 centre, Vec2 half) {
    room.min = glm::min(room.min, centre - half);
    room.max = glm::max(room.max, centre + half);
  };
  take({0, 0}, Vec2(hand_length) + kHandReach);
  for (const Vec3& rest : rests) take(Vec2(rest), kHandReach);
  card.kept_clear = AddBox(card.node(), "Clear", At(room.Center(), room.Size()));
}

// The card shows its reading large, with its title above.
Text& BuildReadout(ClueItem& card) {
  Node& face = BuildCardBody(card, {150, 96});
  card.MainText->SetFontSize(19).node().Place(anchor::kTopLeft, {15, -8}, {120, 28});
  card.SignText->node().SetActive(false);
  return AddText(face, "Reading", At({0, -9}, {140, 48}), theme::kStrong.In(theme::kAccent).Sized(34));
}

}  // namespace

void BuildClock(Node& node) {
  auto& clock = node.Add<TimeClueItem>();
  clock.TimeText = BuildReadout(clock);
  const Node& plate = AddScale(
      clock, {.radius = 165, .ticks = 60, .first_degrees = 0, .numbers = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
  KeepClear(clock, plate, TimeClueItem::kHandLength, {TimeClueItem::kHourHandRest, TimeClueItem::kMinuteHandRest});
}

void BuildDial(Node& node) {
  auto& dial = node.Add<AmountClueItem>();
  dial.AmountText = BuildReadout(dial);
  const Node& plate =
      AddScale(dial, {.radius = 135, .ticks = 30, .first_degrees = -90, .numbers = {0, 5, 10, 15, 20, 25}});
  KeepClear(dial, plate, AmountClueItem::kHandleLength, {AmountClueItem::kHandleRest});
}

void BuildChip(Node& node) {
  // Pivoted near a corner, so that a docked chip hangs off its card and leaves the card's title free.
  node.SetSize({168, 64}).SetPivot({0.1f, 0.95f});
  auto& chip = node.Add<CombinationItem>();
  chip.canvasGroup = node.Add<CanvasGroup>(0.f);
  chip.LinePoint = node;
  chip.colors = {theme::kDim, theme::kAccent};
  chip.signcolors = {theme::kThread, theme::kFound};

  AddShadow(node, Whole());
  chip.SelectImg = AddShape(node, "Chip", Whole(), chip.colors[0], 4);
  chip.SelectImg->catches_pointer = true;
  Node& face = chip.SelectImg->node();
  chip.Btn = face.Add<Button>();
  AddShape(face, "Fill", Whole({2, 2, 2, 2}), theme::kRaised, 3);
  for (const float y : {-18.f, -6.f, 6.f, 18.f})
    AddShape(face, "Pin", At(anchor::kLeft, {2, y}, {16, 7}), theme::kAccent);
  chip.MainText = AddText(face, "Title", Whole({32, 3, 6, 28}), theme::kStrong.Sized(23), "", anchor::kLeft);
  chip.signimg = AddShape(face, "Sign", At(anchor::kLeft, {33, -15}, {10, 10}), theme::kThread, 5);
  chip.StateText = AddText(face, "State", Whole({50, 34, 6, 4}), theme::kCaption.Sized(17), "", anchor::kLeft);
}

}  // namespace dravok
