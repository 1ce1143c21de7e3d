#pragma once

#include "board/puzzles/dial_card.h"

namespace dravok {

class AmountLabelItem;

// The measuring dial. Its handle sets a share from 0, straight left, clockwise round to 30, and every ingredient that
// is linked to the card takes that share.
class AmountClueItem : public DialCard {
 public:
  // How far the handle stands from the card's centre, and where a new dial's handle rests.
  static constexpr float kHandleLength = 150;
  static constexpr Vec3 kHandleRest{-200, 0, 0};

  AmountClueItem();

  Handle<Text> AmountText;
  float percentage = 0;
  Handle<AmountLabelItem> Amountlabelitem;

  void OnCreat() override;
  void OnLineCreate(Handle<ItemUnit> item) override;

  // Moves the handle, in half a second when `havaam`; the text stays as it is.
  void ToAmountPoint(float amount, bool havaam);
  void UpdatePercentage(float data);
  void UpdateTimeText();
  void ResetPoint();
  void RecoverPoint() override { ToAmountPoint(percentage, true); }

 private:
  void Forget(Handle<Line> line) override;
};

}  // namespace dravok
