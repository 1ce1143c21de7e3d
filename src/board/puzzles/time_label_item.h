#pragma once

#include "board/puzzles/hand_label.h"
#include "board/puzzles/time_clue_item.h"

namespace dravok {

// A hand of the clock card. The two are independent: the minutes do not move the hour.
// It is dragged like any label, read from its angle to the card, and let go it settles on the value that it reads.
class TimeLabelItem : public HandLabel<TimeClueItem> {
 public:
  static constexpr int kHour = 1;
  static constexpr int kMinute = 2;

  // From the label's row.
  int Pionttype = kHour;
  // What the hand read last.
  int data = 0;

  void Init(int id, bool isthink) override;
  void OnDragEnd() override;

 private:
  void Read(TimeClueItem& card, float angle) override;
};

}  // namespace dravok
