/*
 * Runs the final choice in two stages. InitData shows the panel of the given stage, and for the
 * second starts Reveal. In the first stage, yes leads straight to an interlude, while the first no
 * only brings up the warning and rebinds its button, so that the next no reaches Leave. Both
 * answers of the second stage end in Conclude.
 */
#include "story/cuts/choose_ui.h"

#include "board/windows/unit_ui_manager.h"
#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "framework/camera/camera_control.h"
#include "shell/state/game_line_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/script/final_choice.h"
#include "story/stone/stone_clue_item.h"

namespace dravok {
namespace {

// A group that is fading away takes no input, so no button acts twice in these.
constexpr float kFadeSeconds = 0.7f;

void RecycleStone() { StoneClueItem::OnBoard()->Recycle(); }

}  // namespace

void ChooseUI::Created() {
  canvasGroup = node().Get<CanvasGroup>();
  YesBtn->on_click.Add(this, [this] { YesOnClick(); });
  NoBtn->on_click.Add(this, [this] { NoOnclick(); });
  for (const Handle<Button>& yes : EndYess) yes->on_click.Add(this, [this] { EndYes(); });
  LetgoBtn->on_click.Add(this, [this] { LetgoOnClick(); });
}

void ChooseUI::InitData(int stage) {
  type = stage;
  // Any other stage is stored in type but leaves both panels as they were.
  if (type != 1 && type != 2) return;
  Chooses[0]->SetActive(type == 1);
  Chooses[1]->SetActive(type == 2);
  if (type == 2) StartSequence(Reveal());
}

Sequence ChooseUI::Reveal() {
  // The groups start half a second apart. With three of them, Surrender_canvas starts to appear
  // after 1.5 + 5 = 6.5 seconds.
  for (const Handle<CanvasGroup>& group : objs) {
    tween::ShowAndFade(group, 0.5f);
    co_await Seconds{0.5f};
  }
  co_await Seconds{5};
  tween::ShowAndFade(Surrender_canvas, 0.5f);
}

void ChooseUI::YesOnClick() {
  RecycleStone();
  CameraControl::Instance()->DoColor(0, 1);
  CutUI::Instance()->DoTakeMid(14, false);
  Tip->node().SetActive(false);
  tween::FadeAndHide(canvasGroup, kFadeSeconds);
}

void ChooseUI::NoOnclick() {
  // The caption and the warning change at zero opacity, so the swap is not seen.
  tween::Fade(canvasGroup, 0, kFadeSeconds).OnComplete(this, [this] {
    Tip->node().SetActive(true);
    LeaveText->SetText(script::kFinalGiveUp);
    // Without this removal, the second click would run NoOnclick again along with Leave.
    NoBtn->on_click.Remove(this);
    NoBtn->on_click.Add(this, [this] { Leave(); });
    tween::Fade(canvasGroup, 1, kFadeSeconds);
  });
}

void ChooseUI::Leave() {
  RecycleStone();
  node().SetActive(false);
  CameraControl::Instance()->DoColor(1, 0.5f);
  GameLineManager::Instance()->OpenGameLine(8, 21);
  UnitUIManager::Instance()->OpenUnlockPromptItemUI("8-2", true, false);
  CutUI::Instance()->DoTakeMid(105, false);
}

void ChooseUI::EndYes() { Conclude(15); }

void ChooseUI::LetgoOnClick() { Conclude(106); }

void ChooseUI::Conclude(int interlude) {
  CutUI::Instance()->DoTakeMid(interlude, false);
  node().SetActive(false);
}

}  // namespace dravok
