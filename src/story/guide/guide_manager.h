#pragma once

#include <string>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "framework/core/single_mono.h"

namespace dravok {

// The tutorial of chapter 1: a panel with one instruction at a time, and four illustrated pages on the hint screen.
// Its nine steps follow one fixed order of actions, and it ignores everything else that the player does.
class GuideManager : public SingleMono<GuideManager> {
 public:
  Handle<Text> GuideContentText;
  Handle<CanvasGroup> canvasGroup;
  int Step = 0;

  // Enters `step` if there is a guide and it stands at the step before.
  static void Advance(int step);

  void DoStep(int step);
  void DoText(const std::string& title, const std::string& content);
  void StartGuide();

 private:
  Sequence CloseGuide();
  Sequence Step7();
  Sequence GiveWayToPage(int page);
};

}  // namespace dravok
