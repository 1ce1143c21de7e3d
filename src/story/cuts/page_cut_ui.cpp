/*
 * Plays the chapter card as a chain in which each stage starts when the one before completes: fade
 * in, uncover, hold, close, fade out, and then the caller's action.
 */
#include "story/cuts/page_cut_ui.h"

#include <utility>

#include "engine/text/utf8.h"
#include "engine/time/timed_work.h"
#include "engine/time/tween.h"

namespace dravok {

void PageCutUI::DoPageCut(const std::string& title, Action backaction) {
  // Only one action is kept, so a call while a card is still running replaces the action that was
  // due.
  action = std::move(backaction);
  tween::Fade(canvasGroup, 1, 0.5f).OnComplete(this, [this, title] { Uncover(title); });
}

void PageCutUI::Uncover(const std::string& title) {
  pagetext = title;
  PageTitleText->SetText(pagetext);
  // Counts characters, not bytes: four characters give 196, so the box moves to -98 and the mask
  // widens to 206.
  const int width = kCharacterWidth * utf8::Length(pagetext);
  tween::MoveLocalX(BoxItem, static_cast<float>(-width / 2), 0.8f);
  tween::Size(MaskImgRect, {width + 10, kMaskHeight}, 1).OnComplete(this, [this] {
    CallAfter(this, 1, [this] { Delay(); });
  });
}

void PageCutUI::Delay() {
  tween::Size(MaskImgRect, {0, kMaskHeight}, 0.5f);
  tween::MoveLocalX(BoxItem, 0, 0.8f).OnComplete(this, [this] {
    // A copy, since the action may show the next card.
    tween::Fade(canvasGroup, 0, 0.4f).OnComplete(this, [this] { RunGuarded(Action(action)); });
  });
}

}  // namespace dravok
