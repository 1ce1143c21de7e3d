#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/config/table_rows.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/typing/take_item_ui.h"
#include "support/game_test.h"

namespace dravok {

// The game scene with an empty board, for tests that put the story at a point of their own.
class StoryTest : public GameTest {
 protected:
  using Ids = std::vector<int>;

  using GameTest::GameTest;

  void SetBoard(int chapter, const Ids& cards = {}, const Ids& labels = {}) {
    // There is no chapter 0, so the scene starts without a set-up.
    Game().EnterChapter(0);
    Wait(1);
    Game().LoadPage(chapter);
    TaskManager::Instance()->InitData(chapter);
    UnitUIManager::Instance()->OpenBaseUI();
    UnitUIManager::Instance()->OpenMemoryUI();
    for (const int id : cards) Board().CreatClueItem(id);
    for (const int id : labels) Board().CreatLabelItem(id);
    Wait(1);
  }

  // Fires an event as a plain card does.
  static void Trigger(int event) {
    TaskCfg task;
    task.Event = event;
    Story().TriggerEvent(&task, nullptr);
  }

  void HearOut() {
    for (int frame = 0; frame < 60 * 120 && TakeItemUI::Instance()->takeing; ++frame) Step();
  }

  void PlayEvent(int event) {
    Trigger(event);
    HearOut();
  }

  static GameManager& Game() { return *GameManager::Instance(); }
  static GameEvent& Story() { return *GameEvent::Instance(); }
  static UnitItemManager& Board() { return *UnitItemManager::Instance(); }
  static Ids Cards() { return Keys(Board().ClueItemsDic); }
  static Ids Labels() { return Keys(Board().LabelItemsDic); }

 private:
  // Which units are listed, smallest id first, whatever the order in which they came.
  static Ids Keys(const UnitItemManager::Units& units) {
    Ids ids;
    for (const auto& [id, unit] : units) ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
  }
};

}  // namespace dravok
