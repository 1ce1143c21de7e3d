#include "shell/state/game_manager.h"

#include <algorithm>

#include "board/puzzles/pass_key_manager.h"
#include "board/tasks/task_manager.h"
#include "board/units/clue_item.h"
#include "engine/app/prefs.h"
#include "engine/app/scenes.h"
#include "framework/camera/camera_control.h"
#include "framework/config/table_rows.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/scene_index.h"
#include "story/cuts/cut_ui.h"
#include "story/events/game_event.h"

namespace dravok {

std::optional<int> GameManager::StoredSize() {
  const int size = prefs::GetInt(SIZEKEY, -1);
  return size >= 0 && size < kSizeCount ? std::optional(size) : std::nullopt;
}

void GameManager::LoadPage(int page) {
  // Chapter 1 has the guide in place of hints.
  if (page >= 2 && page <= kChapterCount) {
    MainStep = page * 100 + 1;
    Step = 1;
  }
  GameBase::Instance()->Part = page;
  _page = std::max(_page, page);
}

void GameManager::LoadGamePart(int page) {
  LoadPage(page);
  TaskManager::Instance()->InitData(page);
  switch (page) {
    case 2:
    case 7:
      CutUI::Instance()->MidEndEvent(page);
      break;
    case 3:
    case 4:
    case 6:
    case 8:
      GameEvent::Instance()->PageEvent(page);
      break;
    case 5:  // It opens where the third white report ends.
      CameraControl::Instance()->DoColor(2, 1);
      GameEvent::Instance()->WhiteEndEvent(3);
      break;
  }
}

void GameManager::NewGame() {
  ForgetPlaythrough();
  StartFresh();
  ArchiveManager::NotSave = true;
}

// The level archive stays as the last game left it: saved, or held back until the next checkpoint.
void GameManager::ContinueGame() {
  ForgetPlaythrough();
  StartFresh();
}

void GameManager::ForgetPlaythrough() {
  GameEvent::Instance()->Recycle();
  PassKeyManager::Instance()->RecyclePassKey();
  Think = 0;
  // Left set, it would make the next game's saves reopen the report that this one was left in.
  b_white = false;
}

// Kept, the last game's sanity and nodes would choose other lines and another ending than the same play after a
// restart, and a continue would add the nodes to a save that never reached them. A continue then takes all but the
// clock back from the level archive.
void GameManager::StartFresh() {
  San = 0;
  SetStep(0, 0);
  memory = Memory::Shallow;
  _cluetime = 0;
  GameLineManager::Instance()->CurrentGameLineList.clear();
}

void GameManager::EnterNewGame() {
  b_loadgame = false;
  b_loadpage = false;
  NewGame();
  scenes::Load(kGameScene);
}

void GameManager::EnterSavedGame() {
  b_loadgame = true;
  b_loadpage = false;
  ContinueGame();
  scenes::Load(kGameScene);
}

void GameManager::EnterChapter(int page) {
  b_loadgame = false;
  b_loadpage = true;
  loadpage = page;
  NewGame();
  scenes::Load(kGameScene);
}

int GameManager::GetThinkIndex(const TaskCfg* task) const { return task ? task->Event : 0; }

const TaskCfg* GameManager::GetThinkTask() const {
  const auto tasks = TaskManager::Instance()->GetTaskState(thinkitem);
  return tasks.empty() ? nullptr : tasks.front();
}

}  // namespace dravok
