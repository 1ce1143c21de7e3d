/*
 * Carries a share between the dial's handle, its text and the linked ingredients.
 * `UpdatePercentage` sends a new share outwards to the game state, the text and the ingredients,
 * while `ToAmountPoint` moves the handle to a given share. The handle is an ordinary linked unit,
 * recognised by its type when its line is made and forgotten when it is no longer linked.
 */
#include "board/puzzles/amount_clue_item.h"

#include "board/lines/line_unit_manager.h"
#include "board/puzzles/am_label_item.h"
#include "board/puzzles/amount_label_item.h"
#include "board/registry/unit_item_manager.h"
#include "framework/debug/debug_ex.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr int kHandleLabel = 601;

}  // namespace

AmountClueItem::AmountClueItem() : DialCard(kHandleLength, 0.25f) { hand_labels = {kHandleLabel}; }

void AmountClueItem::OnCreat() {
  ClueItem::OnCreat();
  const Vec3 place = node().LocalPosition() + kHandleRest;
  LineUnitManager::Instance()->CreatLineUnit(
      UnitItemManager::Instance()->CreateAmountLabelItem(kHandleLabel, place, false), this);
}

void AmountClueItem::OnLineCreate(Handle<ItemUnit> item) {
  ClueItem::OnLineCreate(item);
  if (const auto handle = item.As<AmountLabelItem>()) Amountlabelitem = handle;
  // An ingredient linked later takes the current share at once instead of waiting for the next
  // change.
  if (const auto ingredient = item.As<AmLabelItem>()) ingredient->OnUpdatePercentage(percentage);
}

void AmountClueItem::Forget(Handle<Line> line) {
  ClueItem::Forget(line);
  // Tested after the base has handled the line, and by content, because the line may have led to
  // an ingredient.
  if (!Contain(Amountlabelitem)) Amountlabelitem = nullptr;
}

void AmountClueItem::ToAmountPoint(float amount, bool havaam) {
  percentage = amount;
  // The full turn stands for 30, so each unit is 12 degrees: 7.5 gives 90.
  const float angle = amount / 30 * 360;
  DebugEX::Log("角度转换", angle, amount);
  PlaceHand(Amountlabelitem, AngleToPos(ToolEx::ConvertToAmount180(angle)), havaam ? 0.5f : 0);
}

void AmountClueItem::UpdatePercentage(float data) {
  percentage = data;
  GameManager::Instance()->SetAmountPercentage(data);
  UpdateTimeText();
  for (const Handle<ItemUnit>& unit : m_units) {
    if (const auto ingredient = unit.As<AmLabelItem>()) ingredient->OnUpdatePercentage(data);
  }
}

void AmountClueItem::UpdateTimeText() { AmountText->SetText(fmt::format("{}%", percentage)); }

// Moves only the handle. `percentage` stays, so `RecoverPoint` can bring the handle back to it.
void AmountClueItem::ResetPoint() { PlaceHand(Amountlabelitem, {120, 120, 0}, 0.5f); }

}  // namespace dravok
