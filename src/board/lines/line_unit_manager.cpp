/*
 * Keeps the list of lines, the units at their ends and the selection in step. `CreatLineUnit`
 * enters a line in the list and at both units. `DeletLineUnit` detaches it from the units, then
 * `Discard` ends its selection, unlists it and returns it to the pool. Selecting goes through
 * `SetLine`, which first clears the earlier selection.
 */
#include "board/lines/line_unit_manager.h"

#include <algorithm>

#include "board/lines/line.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/item_unit.h"
#include "engine/app/resources.h"
#include "framework/debug/debug_ex.h"
#include "framework/pools/pool_manager.h"
#include "shell/timeline/time_line.h"

namespace dravok {

void LineUnitManager::CreatLineUnit(Handle<ItemUnit> itemA, Handle<ItemUnit> itemB, Action action, bool usepool) {
  if (itemA->Leaving() || itemB->Leaving()) return;
  // Only a link that both units know blocks a new one.
  if (itemA->Contain(itemB) && itemB->Contain(itemA)) return;

  const std::string path = "Item/Line";
  const Handle<Node> made = usepool ? PoolManager::Instance()->MapLinePool.Spawn(path) : resources::Instantiate(path);
  // Parented before `Init`, which measures the line in the plane it hangs in.
  made->SetParent(node());
  const Handle<Line> line = made->Get<Line>();
  // Must come before `Init`: it sets `connecting`, without which no growth starts and `action`
  // does not run.
  line->OnCreate();
  line->Init(itemA, itemB, std::move(action));
  lines.push_back(line);
  itemA->SetLine(line);
  itemB->SetLine(line);
}

void LineUnitManager::DeletLineUnit(Handle<Line> unit) {
  const auto name = [](const Handle<Node>& end) { return end ? end->name : std::string(); };
  DebugEX::Log(name(unit->Aitem), name(unit->Bitem));
  // The units let go before the line is recycled, since recycling clears its ends.
  for (const Handle<ItemUnit>& end : {unit->itemA, unit->itemB}) {
    if (end) end->RemoveLine(unit);
  }
  Discard(unit);
}

void LineUnitManager::Discard(Handle<Line> line) {
  // Here and not in the line's own recycle step, which a full pool does not run.
  if (line == NowLine) UnitItemManager::Instance()->BackOnclick();
  std::erase(lines, line);
  PoolManager::Instance()->MapLinePool.Recycle(line->node());
}

// `data` is a copy, so links made in the loop cannot disturb it, even if a unit's own map was
// passed.
void LineUnitManager::GatherToItem(InsertionMap<int, Handle<ItemUnit>> data, Handle<ItemUnit> target) {
  for (const auto& [id, unit] : data) CreatLineUnit(unit, target);
}

void LineUnitManager::CreatTimeLineUnit(Handle<Node> itemA, Handle<Node> itemB, Action action) {
  const Handle<TimeLine> connector = resources::Instantiate("Item/TimeLine", node())->Get<TimeLine>();
  connector->OnCreate();
  connector->Init(itemA, itemB, std::move(action));
}

void LineUnitManager::SetLine(Handle<Line> line) {
  CanelAllLine();
  NowLine = LastLine = line;
  line->ChangeColor(colors[1]);
  UnitItemManager::Instance()->OpenDelect(line);
}

void LineUnitManager::CanelAllLine() {
  // Both names are emptied before the loop. After `SetLine` they hold the same line, and resetting
  // it twice does no more than once.
  for (const Handle<Line>& line : {std::exchange(NowLine, {}), std::exchange(LastLine, {})}) {
    if (!line) continue;
    line->CancelLine();
    line->ChangeColor(colors[0]);
  }
}

void LineUnitManager::DeletLine() {
  const auto board = UnitItemManager::Instance();
  board->CanelAllItemUnit();
  if (NowLine) DeletLineUnit(NowLine);
  board->RecycleDelect();
}

}  // namespace dravok
