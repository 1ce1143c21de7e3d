/*
 * Runs the tutorial as a counter of steps. DoStep stores the new step, then puts its text on the
 * panel or opens a page of the hint screen. Steps 5 and 7 wait two seconds, open their page and
 * hide the panel.
 */
#include "story/guide/guide_manager.h"

#include <fmt/format.h>

#include "board/windows/unit_ui_manager.h"
#include "engine/core/node.h"
#include "story/script/guide.h"

namespace dravok {

void GuideManager::Advance(int step) {
  const auto guide = Instance();
  // An action out of turn is ignored: with Step at 4, neither Advance(4) nor Advance(6) does
  // anything.
  if (guide && guide->Step == step - 1) guide->DoStep(step);
}

void GuideManager::DoStep(int step) {
  Step = step;
  switch (step) {
    case 2:
    case 3:
    case 4:
    case 6:
      DoText("", script::kGuideSteps.at(step));
      break;
    case 5:
      StartSequence(CloseGuide());
      break;
    case 7:
      StartSequence(Step7());
      break;
    case 8:
      UnitUIManager::Instance()->OpenTipUI(2, true);
      break;
    case 9:
      UnitUIManager::Instance()->OpenTipUI(3, true);
      break;
    default:
      break;
  }
}

void GuideManager::DoText(const std::string& title, const std::string& content) {
  constexpr float kFadeSeconds = 0.3f;
  const auto show = [this, text = fmt::format("<color=#808080><size=55>{}</size></color>{}", title, content)] {
    GuideContentText->SetText(text);
    tween::Fade(canvasGroup, 1, kFadeSeconds);
  };
  // At alpha 0 there is no old text to fade out; otherwise the text changes only once the panel is
  // invisible.
  if (canvasGroup->Alpha() == 0) return show();
  tween::Fade(canvasGroup, 0, kFadeSeconds).OnComplete(this, show);
}

void GuideManager::StartGuide() {
  Step = 1;
  DoText(script::kGuideStartTitle, script::kGuideStartText);
}

Sequence GuideManager::CloseGuide() { return GiveWayToPage(0); }

Sequence GuideManager::Step7() {
  DoText("", script::kGuideSteps.at(7));
  return GiveWayToPage(1);
}

Sequence GuideManager::GiveWayToPage(int page) {
  co_await Seconds{1};
  co_await Seconds{1};
  UnitUIManager::Instance()->OpenTipUI(page, true);
  node().SetActive(false);
}

}  // namespace dravok
