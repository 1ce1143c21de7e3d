// How taps select units and link them, and the delete button of a selected line.
#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

// The card, when the two are a card and a label in either order.
Handle<ClueItem> CardOfPair(Handle<ItemUnit> one, Handle<ItemUnit> other) {
  if (one.As<LabelItem>()) return other.As<ClueItem>();
  return other.As<LabelItem>() ? one.As<ClueItem>() : nullptr;
}

}  // namespace

void UnitItemManager::ChangeNowItemUnit(Handle<ItemUnit> unit) {
  NowItemUnit = unit;
  if (!unit) {
    LastItemUnit = nullptr;
    return;
  }
  const Handle<ClueItem> card = CardOfPair(unit, LastItemUnit);
  if (!card) {
    if (LastItemUnit && LastItemUnit != unit) LastItemUnit->ChangeNormalState();
    unit->ChangeSelectState();
    LastItemUnit = unit;
    return;
  }
  if (unit->IsExceed() || LastItemUnit->IsExceed()) return;

  const bool linked = card->Contain(unit) || card->Contain(LastItemUnit);
  if (!linked) LineUnitManager::Instance()->CreatLineUnit(unit, LastItemUnit);
  CanelAllItemUnit();
  if (linked) MsgManager::Instance()->SendMessage(MSGInfo::REPEATCONTENT);
}

void UnitItemManager::CanelAllItemUnit() {
  for (const Handle<ItemUnit>& unit : {std::exchange(NowItemUnit, {}), std::exchange(LastItemUnit, {})}) {
    if (unit) unit->ChangeNormalState();
  }
}

// The button keeps its own layer, over all the threads: as a child of its line, the threads drawn after it would take
// the taps meant for it.
void UnitItemManager::OpenDelect(Handle<Line> line) {
  DelectObj->SetActive(true);
  line->DelectFollow();
}

void UnitItemManager::CloseDelect() {
  if (DelectObj) DelectObj->SetActive(false);
}

void UnitItemManager::RecycleDelect() { CloseDelect(); }

void UnitItemManager::BackOnclick() {
  LineUnitManager::Instance()->CanelAllLine();
  CloseDelect();
}

}  // namespace dravok
