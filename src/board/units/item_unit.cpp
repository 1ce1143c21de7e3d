/*
 * Keeps a unit's links in step at both ends. A line is entered in the unit's own list and its drag
 * handle's, and the unit at its far end in `m_units`, with `Forget` as the common way out of all
 * three. `RemoveLine` drops one end and runs the link hook, while `RemoveAllLine` clears both ends
 * silently and discards the lines. `Recycle` relies on the silent way, then hands over to the
 * kind's `Leave`.
 */
#include "board/units/item_unit.h"

#include <algorithm>

#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/drag.h"
#include "board/units/label_item.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void ItemUnit::Created() { drag = node().Get<Drag>(); }

void ItemUnit::OnCreat() {
  leaving_ = false;
  BornPostion = node().LocalPosition();
}

Rect ItemUnit::Covers() const { return SelectImg->node().WorldRect(); }

void ItemUnit::Recycle() {
  // The flag stays set until `OnCreat` clears it, so a second call during the fade does nothing.
  if (std::exchange(leaving_, true)) return;
  if (drag) drag->Recycle();
  RemoveAllLine();
  m_units.clear();
  LIMITCONTENT = 0;
  // Or the next tap would draw a line to a unit that is gone.
  const auto board = UnitItemManager::Instance();
  if (board && board->LastItemUnit == this) board->CanelAllItemUnit();
  Leave();
}

void ItemUnit::SetLine(Handle<Line> line) {
  m_line.push_back(line);
  if (drag) drag->m_line.push_back(line);
  // A line with no unit at its far end is still listed, but adds no entry to `m_units` and runs no
  // hook.
  if (const Handle<ItemUnit> other = line->OtherEnd(*this)) {
    m_units.push_back(other);
    OnLineCreate(other);
  }
}

void ItemUnit::RemoveLine(Handle<Line> line) {
  DebugEX::Log("移除一个线段", line->node().name);
  Forget(line);
  if (const Handle<ItemUnit> other = line->OtherEnd(*this)) {
    OnLineDestory(other);
    std::erase(LineUnitManager::Instance()->lines, line);
  }
}

void ItemUnit::Forget(Handle<Line> line) {
  std::erase(m_line, line);
  if (drag) std::erase(drag->m_line, line);
  std::erase(m_units, line->OtherEnd(*this));
}

void ItemUnit::RemoveAllLine() {
  // The list is emptied before the loop, because `Forget` erases from `m_line` and would otherwise
  // disturb the iteration.
  for (const Handle<Line>& line : std::exchange(m_line, {})) {
    if (!line) continue;
    if (const Handle<ItemUnit> other = line->OtherEnd(*this)) other->Forget(line);
    Forget(line);
    DebugEX::Log("回收线段执行");
    LineUnitManager::Instance()->Discard(line);
  }
}

void ItemUnit::ChangeSelectState() { SelectImg->SetColor(colors.at(1)); }

void ItemUnit::ChangeNormalState() { SelectImg->SetColor(colors.at(0)); }

bool ItemUnit::Contain(Handle<ItemUnit> unit) const { return std::ranges::count(m_units, unit) > 0; }

// With a limit of 2, two links give false and a third gives true, so the test is meant for after
// the link has been added.
bool ItemUnit::IsExceed() const { return LIMITCONTENT != 0 && std::ssize(m_units) > LIMITCONTENT; }

std::vector<int> ItemUnit::Getm_unitIds() const {
  std::vector<int> ids;
  for (const Handle<ItemUnit>& unit : m_units) ids.push_back(unit->ID);
  return ids;
}

std::vector<Handle<LabelItem>> ItemUnit::GetUnitToLabelItems() const {
  std::vector<Handle<LabelItem>> labels;
  for (const Handle<ItemUnit>& unit : m_units) labels.push_back(unit.As<LabelItem>());
  return labels;
}

}  // namespace dravok
