#pragma once

#include <vector>

#include "board/units/clue_item.h"

namespace dravok {

// A card with labels for hands, which the player drags around it. When the card itself is dragged its linked units
// trail behind, and the hands then return to what they showed.
class DialCard : public ClueItem {
 public:
  // The room around the card, for its scale and its hands, in which the registry lays no other unit.
  Handle<Node> kept_clear;
  // The ids of the labels that are its hands, which leave the board with it.
  std::vector<int> hand_labels;

  void OnDrag() override;
  void OnDragEnd() override { RecoverPoint(); }
  // With the room of its scale and hands.
  Rect Covers() const override;

  virtual void RecoverPoint() = 0;
  // As if the player dragged the card there.
  void MoveTo(Vec3 target, Action action);
  // From the card's centre; degrees clockwise from twelve o'clock.
  Vec3 AngleToPos(float angle) const;
  // A hand that the player picks up must not be pulled from under the finger.
  void LetGo(Handle<ItemUnit> hand);

 protected:
  DialCard(float length, float trail_seconds) : linelength(length), trail_seconds_(trail_seconds) {}

  // At once when `seconds` is 0. It ends the hand's last move. A missing hand is skipped.
  void PlaceHand(Handle<ItemUnit> hand, Vec3 offset, float seconds);

 private:
  float linelength;
  float trail_seconds_;
  // At most one for each unit.
  std::vector<std::pair<Handle<ItemUnit>, Tween>> moves_;
};

}  // namespace dravok
