/*
 * Switches screens in two steps: ChangeUI records the wanted screen and fades the last one out,
 * and FinishSwitch hides the rest and fades the wanted one in. A type without a screen here, such
 * as Join, leaves CurrentUI as it was.
 */
#include "shell/menu/main_ui_manager.h"

#include "engine/core/node.h"
#include "framework/debug/debug_ex.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/state/game_manager.h"
#include "shell/timeline/time_line_ui.h"

namespace dravok {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void MainUIManager::ChangeUI(ItemUIType ui) {
  DebugEX::Log("切换UI", ui);
  if (ui == ItemUIType::StartGame) {
    CurrentUI = StartGameCanvas;
    timelineUI->Recycle();
  } else if (ui == ItemUIType::TimeLine) {
    CurrentUI = TimeLineCanvas;
  } else if (ui == ItemUIType::Achievem) {
    CurrentUI = AchievementCanvas;
  }
  // The start screen stays inactive when this run's roll took the stone away.
  CurrentUI->node().SetActive(!(ui == ItemUIType::StartGame && GameManager::Instance()->isNobox));

  // A fade that is under way ends on whichever screen has been asked for by then.
  if (!LastUI || LastUI == CurrentUI || leaving_) return;
  // The last screen may still be fading in, and that fade would work against the one that starts
  // here.
  tween::Kill(LastUI.Get());
  leaving_ = tween::Fade(LastUI, 0, kFadeSeconds).OnComplete(this, [this] { FinishSwitch(); });
}

void MainUIManager::FinishSwitch() {
  // Going from start to timeline to achievements within half a second activates both new screens
  // but starts one fade, so each screen except the final one is switched off here.
  for (const auto& screen : {StartGameCanvas, TimeLineCanvas, AchievementCanvas}) {
    if (screen != CurrentUI) screen->node().SetActive(false);
  }
  tween::Fade(CurrentUI, 1, kFadeSeconds);
  LastUI = CurrentUI;
}

void MainUIManager::OpenPop(const std::string& Title, const std::string& Content, Action yesaction, Action noaction) {
  popWindowUI->node().SetActive(true);
  popWindowUI->Open(Title, Content, std::move(yesaction), std::move(noaction));
}

}  // namespace dravok
