#include "scenes/story/guide_panel.h"

#include "scenes/kit/kit.h"
#include "story/guide/guide_manager.h"
#include "story/script/guide.h"

namespace dravok {

using namespace kit;

GuideManager& BuildGuidePanel(Node& parent) {
  // A paper note at the top edge, clear of the memory panel, the banner and an open window.
  Node& root = AddBox(parent, "Guide", At(anchor::kTopLeft, {384, -12}, {398, 92}));
  root.SetActive(false).CreateWhileHidden();
  AddShadow(root, Whole());
  AddShape(root, "Paper", Whole(), theme::kPaper, theme::kRadius);
  AddShape(root, "Mark", At(anchor::kLeft, {0, 0}, {10, 92}), theme::kAccent, 3);

  auto& guide = root.Add<GuideManager>();
  guide.canvasGroup = root.Add<CanvasGroup>();
  guide.GuideContentText = AddText(root, "Text", Whole({24, 2, 4, 2}), theme::kStrong.Sized(28).In(theme::kInk),
                                   script::kGuideSteps.at(1), anchor::kLeft)
                               .SetShrinkLimit(20);
  // The guide is not saved. Starting it at its end keeps the hint button working in a continued first chapter; a new
  // game enters step 1 from any step.
  guide.Step = 9;
  return guide;
}

}  // namespace dravok
