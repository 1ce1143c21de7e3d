#pragma once

#include <gmock/gmock.h>

#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/letter/letter_item_ui.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/config/table_rows.h"
#include "support/engine_test.h"

namespace dravok {

// The real board, layer menu, banners, letter window and monologue bubble, on small tables of their own and with no
// story running.
class BoardTest : public EngineTest {
 protected:
  static constexpr int kPlain = 10, kThought = 11, kLetter = 206, kTwoLinks = 13;

  explicit BoardTest(EngineOptions options = {});

  // These wait until the unit has faded in.
  Handle<ClueItem> Card(int id, Vec3 pos = kFreeSlot);
  Handle<LabelItem> Label(int id, Vec3 pos = kFreeSlot);
  // By taps.
  void Link(Handle<ItemUnit> first, Handle<ItemUnit> second);
  void Open(Handle<ClueItem> card);
  void SetTasks(std::string_view table);

  static Vec2 Where(Handle<ItemUnit> unit) { return Vec2(unit->node().WorldPosition()); }
  // What the unit's frame covers of the canvas.
  static Rect Face(Handle<ItemUnit> unit) { return unit->SelectImg->node().WorldRect(); }
  // Which units are listed, smallest id first, whatever the order in which they came.
  static std::vector<int> Ids(const UnitItemManager::Units& units);
  // Units that can be seen, registered or not.
  int UnitsOnBoard() const;
  std::string Banner();

  Handle<UnitItemManager> board;
  Handle<LineUnitManager> threads;
  Handle<UnitUIManager> ui;
  Handle<LetterItemUI> letter;

 private:
  std::vector<ClueItemCfg> cards_;
  std::vector<LabelItemCfg> labels_;
  std::vector<LetterItemDataCfg> documents_;
  std::vector<TaskCfg> tasks_;
};

}  // namespace dravok
