/*
 * Wires three buttons to their actions when the component is created. Settings and reset act
 * directly, while the hint button picks one of three ways by chapter, by the `MaxAd` flag and by
 * whether the stored ad id matches the current main step. The helpers above the class open the tip
 * window or the question before it.
 */
#include "shell/game_menu/game_menu_ui.h"

#include <algorithm>

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "shell/game_menu/set_ui.h"
#include "shell/host/game_base.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/ads_manager.h"
#include "shell/state/game_manager.h"
#include "story/guide/guide_manager.h"

namespace dravok {
namespace {

// The guide's step at which each of its pages becomes the one to show.
constexpr std::array kFirstStepOfPage{3, 7, 8, 9};

void ShowGuidePage() {
  const Handle<GuideManager> guide = GuideManager::Instance();
  if (!guide) return;
  // The first steps ascend, so the pages begun form a prefix and the last of them is the count
  // less one: step 7 has begun two pages and opens page 1. Before step 3 none has begun and
  // nothing opens.
  const auto begun = std::ranges::count_if(kFirstStepOfPage, [&guide](int first) { return first <= guide->Step; });
  if (begun > 0) UnitUIManager::Instance()->OpenTipUI(static_cast<int>(begun) - 1, true);
}

void AskThenShowHints() {
  const auto yes = [] {
    // These run only on a yes. The question is closed here, before the tip window opens.
    AchievementManager::OnGrowStepsAchieve(achievement::kAskedForHints);
    UnitUIManager::Instance()->ClosePop();
    UnitUIManager::Instance()->OpenTipUI(0, false);
  };
  UnitUIManager::Instance()->OpenPop("查看提示", "点击确定播放广告查看提示", yes, nullptr);
}

}  // namespace

void GameMenuUI::Created() {
  SetBtn->on_click.Add(this, [this] { SetClick(); });
  TipBtn->on_click.Add(this, [this] { TipClick(); });
  ResetBtn->on_click.Add(this, [this] { ResetClick(); });
}

void GameMenuUI::SetClick() { tween::ShowAndFade(Setui->canvasGroup, 0.2f); }

void GameMenuUI::TipClick() {
  const GameManager& game = *GameManager::Instance();
  if (GameBase::Instance()->Part == 1) {
    ShowGuidePage();
  } else if (!game.MaxAd && AdsManager::Instance()->CurrentAdId == game.MainStep) {
    UnitUIManager::Instance()->OpenTipUI(0, false);
  } else {
    AskThenShowHints();
  }
}

void GameMenuUI::ResetClick() { UnitItemManager::Instance()->ResetItemPostions(); }

}  // namespace dravok
