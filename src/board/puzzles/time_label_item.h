#pragma once

#include "board/puzzles/hand_label.h"
#include "board/puzzles/time_clue_item.h"

namespace dravok {

// A hand of the clock card. The two are independent: the minutes do not move the hour.
// A finger catches a hand anywhere along it, turns it about the card, and lets it settle on the value that it reads.
class TimeLabelItem : public HandLabel<TimeClueItem> {
 public:
  static constexpr int kHour = 1;
  static constexpr int kMinute = 2;
  // How wide the grip along the hand is on the screen.
  static constexpr float kGripWidth = 88;

  // From the label's row.
  int Pionttype = kHour;
  // What the hand read last.
  int data = 0;
  // Catches the pointer along the hand, from beyond the label to part of the way to the card. It lies under the label.
  Handle<Node> grip;

  void Init(int id, bool isthink) override;
  void OnDragBegin() override;
  void OnDrag() override;
  void OnDragEnd() override;
  // Of two hands under the finger, the one whose line from the card runs nearer to it.
  Handle<ItemUnit> MeantFor(Vec2 point) override;

 private:
  void Read(TimeClueItem& card, float angle) override;
  void Tick() override;
  // From the point, in canvas units, to the line from the card's centre to the hand.
  float DistanceAlong(Vec2 point) const;

  // The distance from the card's centre at which the hand is turned.
  float reach_ = 0;
};

}  // namespace dravok
