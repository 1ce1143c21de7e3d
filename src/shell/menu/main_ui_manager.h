#pragma once

#include <string>

#include "framework/core/single_mono.h"
#include "shell/menu/menu_item_ui.h"

namespace dravok {

class PopWindowUI;
class TimeLineUI;

// Switches between the menu scene's three screens, one fading out before the next fades in, and opens its dialog.
class MainUIManager : public SingleMono<MainUIManager> {
 public:
  Handle<CanvasGroup> StartGameCanvas;
  Handle<CanvasGroup> TimeLineCanvas;
  Handle<CanvasGroup> AchievementCanvas;
  Handle<CanvasGroup> LastUI;     // The screen shown last.
  Handle<CanvasGroup> CurrentUI;  // The screen being switched to.
  Handle<PopWindowUI> popWindowUI;
  Handle<TimeLineUI> timelineUI;

  void ChangeUI(ItemUIType ui);
  void OpenPop(const std::string& Title, const std::string& Content, Action yesaction, Action noaction);

 private:
  void FinishSwitch();

  Tween leaving_;
};

}  // namespace dravok
