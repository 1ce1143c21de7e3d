/*
 * Turns the menu's choice, left as flags in GameManager, into the first thing the player sees. The
 * host calls StartGame once the managers are up, and again for each reloaded scene. A restored
 * level, a chapter and the opening are tried in that order, and a failed restore goes back to the
 * menu.
 */
#include "shell/host/game_start.h"

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/input/input.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/state/game_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/script/opening.h"

namespace dravok {

void GameStart::StartGame() {
  GameManager& game = *GameManager::Instance();
  // A stored size reaches both the game and the unit items before a level is loaded; without one,
  // both keep what they have.
  if (const std::optional<int> size = GameManager::StoredSize()) {
    game.Size = *size;
    UnitItemManager::Instance()->SetSize(*size);
  }

  if (game.b_loadgame) {
    // An empty board cannot be played on.
    if (!ArchiveManager::LoadGameLevelData()) return GameBase::LeaveToMenu();
    UnitUIManager::Instance()->OpenMemoryUI();
  }
  // With loadpage 3 this opens part 3. Page 1 is the opening itself and plays even when Skip is
  // set, while Skip or a restored level holds it back when no page was asked for.
  if (game.b_loadpage && game.loadpage != 1) {
    game.LoadGamePart(game.loadpage);
  } else if (game.b_loadpage || !(game.b_loadgame || Skip)) {
    FirstGame();
  }
}

void GameStart::FirstGame() {
  ArchiveManager::NotSave = true;
  CutUI::Instance()->LoadSiwtchGame(0);
}

void GameStart::StartGuide() { GuideUI->SetActive(true); }

void GameStart::FirstAction2() {
  CutUI::Instance()->ShowPageCut("0", "Dravok", script::kIntroCardWarning, 5, Owned(this, [this] { BackFirst2(); }));
}

void GameStart::Tick() {
  // A shortcut from the board's making, live on every build: it re-keys label 2 as label 3.
  if (input::KeyWentDown("C")) UnitItemManager::Instance()->RefreshLabelItem(2, 3);
}

}  // namespace dravok
