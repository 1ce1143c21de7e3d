/*
 * Fills the hint screen in one of two modes that share a canvas group: OpenTip lists the hints of
 * the main step, OpenGuide shows one illustrated page. The full answer has its own path, from
 * YesBtn through a confirmation to OnFullClick, which looks it up by the main step of that moment.
 * Closing fades the screen out and may move the tutorial on.
 */
#include "story/guide/tip_ui.h"

#include <fmt/format.h>

#include "board/windows/unit_ui_manager.h"
#include "engine/core/node.h"
#include "shell/host/game_base.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/ads_manager.h"
#include "shell/state/game_manager.h"
#include "story/guide/guide_manager.h"
#include "story/script/hints.h"

namespace dravok {
namespace {

constexpr float kFadeInSeconds = 0.25f;

}  // namespace

void TipUI::Created() {
  Init();
  FullTip->YesBtn->on_click.Add(this, [this] { AskForFullAnswer(); });
}

void TipUI::Started() {
  CloseBtn->on_click.Add(this, [this] { OnClose(); });
}

void TipUI::Init() { tipdic = script::kHints; }

void TipUI::OpenTip() {
  tween::Fade(m_canvasgroup, 1, kFadeInSeconds);
  const GameManager& game = *GameManager::Instance();
  // With nothing to say, the screen keeps the guide's page that it showed last.
  if (!tipdic.contains(game.MainStep)) {
    TipContentText->node().SetActive(true);
    TipContentText->SetText("#######\n暂时没有提示\n#######");
    return;
  }
  // The guide's page would cover the hints.
  GuideObj->SetActive(false);
  Heading->SetActive(true);
  SetTip(game.MainStep, game.Step);
  AdsManager::Instance()->CurrentAdId = game.MainStep;
}

void TipUI::SetTip(int mainindex, int subindex) {
  std::string text;
  int position = 0;
  for (const std::string& line : tipdic.at(mainindex)) {
    // `position` goes up before it is compared, so with `subindex` 2 the second line keeps the
    // text's own colour and the others turn grey. A `subindex` outside the list greys them all.
    text += ++position == subindex ? line : fmt::format("<color=#5C5C5C>{}</color>", line);
    text += "\n\n";
  }
  TipContentText->node().SetActive(true);
  TipContentText->SetText(text);

  const auto answer = script::kFullAnswers.find(mainindex);
  // OnClose hides the answer box, and a main step without an answer does not bring it back.
  if (answer == script::kFullAnswers.end()) return;
  FullTip->node().SetActive(true);
  // An answer stays for its own puzzle, and must not pass for that of the next.
  if (FullTip->AnswerText->GetText() != answer->second) FullTip->AnswerText->SetText("");
}

void TipUI::AskForFullAnswer() {
  const auto confirm = [this] {
    UnitUIManager::Instance()->ClosePop();
    OnFullClick();
  };
  UnitUIManager::Instance()->OpenPop("查看完整提示", "点击确定播放广告查看提示", Owned(this, confirm), {});
}

void TipUI::OnFullClick() {
  AchievementManager::OnGrowStepsAchieve(achievement::kAskedForHints);
  const auto answer = script::kFullAnswers.find(GameManager::Instance()->MainStep);
  if (answer != script::kFullAnswers.end()) FullTip->AnswerText->SetText(answer->second);
}

void TipUI::OpenGuide(int index) {
  GuideObj->SetActive(true);
  Heading->SetActive(false);
  tween::Fade(m_canvasgroup, 1, kFadeInSeconds);
  // An index outside `Guides` hides every page.
  for (int page = 0; page < std::ssize(Guides); ++page) Guides[page]->SetActive(page == index);
}

void TipUI::OnClose() {
  tween::FadeAndHide(m_canvasgroup, 0.5f);
  const auto guide = GuideManager::Instance();
  // Step 5 ends when this screen closes. CloseGuide has hidden the tutorial's panel by then, so
  // step 6 is asked for here.
  if (guide && guide->Step == 5 && GameBase::Instance()->Part == 1) UnitUIManager::Instance()->OpenGuideUI(6);
  FullTip->node().SetActive(false);
}

}  // namespace dravok
