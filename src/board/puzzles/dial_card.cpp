/*
 * Moves linked units around a card and keeps their running tweens in `moves_`, so that a new
 * placement ends the unit's earlier one.
 */
#include "board/puzzles/dial_card.h"

#include <cmath>

namespace dravok {

Rect DialCard::Covers() const {
  const Rect card = ClueItem::Covers();
  return kept_clear ? card.Union(kept_clear->WorldRect()) : card;
}

void DialCard::OnDrag() {
  for (const Handle<ItemUnit>& unit : m_units) {
    // Units close in to half their distance: one 200 to the right of the card is sent to 100.
    PlaceHand(unit, (unit->node().LocalPosition() - node().LocalPosition()) * 0.5f, trail_seconds_);
  }
}

void DialCard::MoveTo(Vec3 target, Action action) {
  tween::MoveLocal(node(), target, 1)
      .OnStep(this, [this] { OnDrag(); })
      .OnComplete(this, [this] { OnDragEnd(); })
      .OnComplete(this, std::move(action));
}

Vec3 DialCard::AngleToPos(float angle) const {
  // Sine on x and cosine on y turn the angle clockwise from the top: with a length of 200, 0 gives
  // (0, 200) and 90 gives (200, 0).
  return Vec3(std::sin(angle / kDegreesPerRadian), std::cos(angle / kDegreesPerRadian), 0) * linelength;
}

void DialCard::LetGo(Handle<ItemUnit> hand) {
  std::erase_if(moves_, [&hand](const auto& move) {
    if (move.first == hand) move.second.Kill();
    return !move.second;
  });
}

void DialCard::PlaceHand(Handle<ItemUnit> hand, Vec3 offset, float seconds) {
  if (!hand) return;
  LetGo(hand);
  const Vec3 place = node().LocalPosition() + offset;
  if (seconds == 0) hand->node().SetLocalPosition(place);
  if (seconds > 0) moves_.emplace_back(hand, tween::MoveLocal(hand->node(), place, seconds));
}

}  // namespace dravok
