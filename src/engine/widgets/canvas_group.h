#pragma once

#include "engine/core/component.h"
#include "engine/time/tween.h"

namespace dravok {

// One opacity for a node and all below it. Nothing in a group that is invisible, or fading away, catches the pointer.
class CanvasGroup : public Component {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha_(alpha) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool FadingAway() const { return static_cast<bool>(fade_out_); }
  // Keeps the node from being hidden by a `tween::FadeAndHide` that has not ended yet.
  void CancelHide() { hide_.Kill(); }

  // False lets the pointer through to what lies behind.
  NodeFlag catches_pointer{*this, true};
  // False makes the buttons, toggles and sliders in the group ignore the pointer, which they still catch.
  bool interactable = true;

 private:
  friend Tween tween::Fade(Handle<CanvasGroup>, float, float);
  friend Tween tween::FadeAndHide(Handle<CanvasGroup>, float);

  float alpha_;
  Tween fade_out_;
  Tween hide_;
};

}  // namespace dravok
