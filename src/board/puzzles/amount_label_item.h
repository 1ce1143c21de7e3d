#pragma once

#include "board/puzzles/amount_clue_item.h"
#include "board/puzzles/hand_label.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

// The handle of the measuring dial.
class AmountLabelItem : public HandLabel<AmountClueItem> {
 public:
  // What the handle read last.
  float data = 0;

 private:
  void Read(AmountClueItem& card, float angle) override {
    DebugEX::Log(angle);
    data = ToolEx::ConvertTo30Percentage(ToolEx::ConvertTo360(angle));
    card.UpdatePercentage(data);
  }
};

}  // namespace dravok
