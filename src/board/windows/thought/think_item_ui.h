#pragma once

#include "board/windows/side_list_window.h"
#include "engine/widgets/text.h"

namespace dravok {

// The window of the thought card. Its button steps through the thought states, and the linked labels change with them.
class ThinkItemUI : public SideListWindow {
 public:
  Handle<Text> thinkText;
  Handle<Button> ChangeThinkBtn;
  Handle<Button> HelpBtn;
  Handle<CanvasGroup> HelpCanvas;

  void InitData(int id, Handle<ClueItem> item) override;
  void OnFristOpen() override;
  void OnUIunfold() override { tween::Fade(HelpCanvas, 1, 0.2f); }
  void OnClose() override;

  void ChangeThinkClickEvent();
  void SetThink(int type);

 private:
  void Created() override;

  // The window's own place in the cycle.
  int thinkIndex = 0;
  // A step waits for the labels to finish changing.
  double next_step_time_ = 0;
};

}  // namespace dravok
