/*
 * Fades a half-opaque overlay in, closes it on a timer, and animates a bar whose width follows a
 * percentage.
 */
#include "shell/game_menu/base_info_ui.h"

#include "engine/time/timed_work.h"

namespace dravok {
namespace {

constexpr Vec2 kFullBar{300, 90};

}  // namespace

void BaseInfoUI::OpenSurvyIng() {
  SurvyingObj->SetActive(true);
  tween::Fade(SurvyingCanveGroup, 0.5f, 0.5f);
  CallAfter(this, 2.5f, [this] { CloseSurvyIng(); });
}

void BaseInfoUI::CloseSurvyIng() { tween::FadeAndHide(SurvyingCanveGroup, 0.5f); }

void BaseInfoUI::ToProgress(int val) {
  ProgressText->SetText(std::to_string(val) + "%");
  ProgressImg->SetHeight(kFullBar.y);
  // The height is already set, so only the width moves: 50 per cent gives 0.5 * 300 = 150.
  tween::Size(ProgressImg, {static_cast<float>(val) / 100 * kFullBar.x, kFullBar.y}, 0.2f);
}

}  // namespace dravok
