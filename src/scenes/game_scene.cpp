/*
 * Assembles the whole game scene under one root: camera, layers, board, windows, voices, cuts,
 * menus and host. The board and the window dispatcher come early, because later steps store what
 * they build in them, and some builders take the dispatcher to fill in its handles themselves. The
 * order of calls therefore matters twice, for what covers what and for which handles are already
 * set.
 */
#include "scenes/game_scene.h"

#include "board/banner/banner_dock.h"
#include "board/banner/unlock_prompt_item.h"
#include "board/registry/unit_item_manager.h"
#include "board/windows/letter/letter_item_ui.h"
#include "board/windows/unit_ui_manager.h"
#include "scenes/board/banners.h"
#include "scenes/board/board.h"
#include "scenes/board/letter_window.h"
#include "scenes/board/window_frame.h"
#include "scenes/conversations/conversations.h"
#include "scenes/game_menu/game_menu.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/pop_window.h"
#include "scenes/puzzles/puzzles.h"
#include "scenes/story/guide_panel.h"
#include "scenes/story/hint_screen.h"
#include "scenes/story/memory_panel.h"
#include "scenes/story/stage.h"
#include "scenes/system/system_templates.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/host/game_start.h"
#include "story/guide/guide_manager.h"
#include "story/guide/help_ui.h"
#include "story/guide/tip_ui.h"
#include "story/memory/memory_base_ui.h"
#include "story/reports/white_item_ui_base.h"

namespace dravok {

void BuildGameScene(Node& root) {
  BuildCamera(root);
  const auto layer = [&](const char* name) -> Node& { return kit::AddBox(root, name, kit::Whole()); };
  // A braced list is evaluated from left to right, so the layers become children of the root in
  // the order written, from Board at the back to Dialogs in front.
  const GameLayers layers{layer("Board"), layer("Hud"),   layer("Windows"), layer("Voice"),
                          layer("Cuts"),  layer("Menus"), layer("Dialogs")};
  UnitItemManager& board = BuildBoard(layers.board);
  UnitUIManager& ui = BuildWindowDispatcher(layers.windows);

  // Around the board
  ui.m_baseUi = BuildBoardCorners(layers.hud);
  ui.memorybaseui = BuildMemoryPanel(layers.hud);
  // The board shares the memory panel held by `ui`, so the panel must be built first.
  board.MemenryObj = ui.memorybaseui->node();
  board.MemenrySygnObj = ui.memorybaseui->SyncUiObj;

  // Detail windows
  ui.LetterItemUI = BuildLetterWindow(layers.windows);
  ui.ChatItemUI = BuildChatWindow(layers.windows);
  ui.EmailItemUI = BuildMailWindow(layers.windows);
  BuildPuzzleWindows(layers.windows, ui);

  // Voices
  BannerDock& banners = BuildBannerDock(layers.voice);
  BuildBoardBanner(banners.node());
  // Dialogues, interludes and endings unlock timeline nodes too: the banner lies above them.
  ui.unlockPromptItem = BuildUnlockBanner(banners.node());
  ui.GuideUIObj = BuildGuidePanel(layers.voice).node();

  // Cuts
  BuildStage(layers, ui);
  // Reads a handle that no line above sets directly: BuildStage, which is given `ui`, has to run
  // before this.
  banners.report = ui.WhiteReporItemUI->node();

  // Menus and dialogs
  BuildGameMenu(layers);
  ui.Tipui = BuildHintScreen(layers.menus);
  ui.helpUI = BuildHelpPopUp(layers.menus);
  ui.popWindowUI = BuildPopWindow(layers.dialogs);

  // Passes on the guide's node, so the guide panel must exist by now.
  BuildGameHost(root).GuideUI = ui.GuideUIObj;
}

}  // namespace dravok
