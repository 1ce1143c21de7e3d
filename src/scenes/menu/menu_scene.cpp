/*
 * Puts the menu scene together and hands each screen's canvas to the MainUIManager. The nodes are
 * added from back to front: the title page, the timeline, the achievements, the menu entries and
 * the yes/no dialog.
 */
#include "scenes/menu/menu_scene.h"

#include "engine/app/screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/pop_window.h"
#include "scenes/menu/achievements_screen.h"
#include "scenes/menu/menu_entries.h"
#include "scenes/menu/start_screen.h"
#include "scenes/menu/timeline_screen.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/menu/init_game_base.h"
#include "shell/menu/main_ui_manager.h"
#include "shell/timeline/time_line_ui.h"

namespace dravok {
namespace {

using namespace kit;

// It is opaque, and so covers the title.
CanvasGroup& AddScreen(Node& parent, std::string name) {
  CanvasGroup& screen = AddOverlay(parent, std::move(name));
  AddShade(screen.node(), theme::kInk);
  return screen;
}

}  // namespace

void BuildMenuScene(Node& root) {
  screen::SetBackground(theme::kInk);

  // Made first, because BuildStartScreen fills in its objects.
  auto& start_up = root.AddChild("StartUp").Add<InitGameBase>();
  start_up.platform = Platform::GameStore;

  auto& screens = root.AddChild("Screens").Add<MainUIManager>();
  Node& home = AddBox(root, "Home", At({0, 0}, screen::kDesignSize));
  // The start screen is also the last one shown, as the other two begin hidden.
  screens.StartGameCanvas = screens.LastUI = BuildStartScreen(home, start_up);
  screens.TimeLineCanvas = AddScreen(root, "Timeline");
  screens.timelineUI = BuildTimelineScreen(screens.TimeLineCanvas->node());
  screens.AchievementCanvas = AddScreen(root, "Achievements");
  BuildAchievementsScreen(screens.AchievementCanvas->node());

  // `home` lies under the two screens and the new node over them, so an open screen covers the tip
  // and the community panel but not the entries.
  BuildMenuEntries(home, AddBox(root, "Menu", Whole()));
  screens.popWindowUI = BuildPopWindow(root);
}

}  // namespace dravok
