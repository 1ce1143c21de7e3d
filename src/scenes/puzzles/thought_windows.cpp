/*
 * Builds two windows about the player's mind: one with a large round button that shows the current
 * thought, and one that shows a sanity value with buttons to lower and raise it. Both hand the
 * controls to their component, which is left to give them their effect. The thought window reads
 * its first caption from GameManager, whose list of thoughts must not be empty by then.
 */
#include "board/windows/thought/reason_item_ui.h"
#include "board/windows/thought/think_item_ui.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"
#include "shell/state/game_manager.h"
#include "story/script/guide.h"

namespace dravok {

using namespace kit;

ItemUIBase& BuildThoughtWindow(Node& layer) {
  auto& window = AddWindow(layer, "ThoughtWindow").Add<ThinkItemUI>();
  Node& frame = BuildWindowFrame(window, "think", "Think", {900, 780});
  BuildSideColumn(window, frame);

  const Vec2 middle{0, -30};
  // The wider ring is the fainter one: 0.9 - 500 / 620 gives an alpha of about 0.09, and 430 gives
  // about 0.21. Both are wider than the button's 360, so they show around it.
  for (const float across : {500.f, 430.f}) {
    AddShape(frame, "Ripple", At(middle, {across, across}), theme::kAccent.WithAlpha(0.9f - across / 620), across)
        .SetOutline(2);
  }
  // The state that every game starts in, until the button sets another.
  window.ChangeThinkBtn = AddButton(frame, "Thought", At(middle, {360, 360}), GameManager::Instance()->thinks.front());
  Node& disc = window.ChangeThinkBtn->node();
  // A radius of 180 is half of the button's 360 and makes it a circle. The press cover needs the
  // same radius, or its corners would stick out when the button is pressed.
  disc.Get<Image>()->SetCornerRadius(180).SetBorder(4, theme::kAccent).SetColor(theme::kInk);
  window.ChangeThinkBtn->press_cover.As<Image>()->SetCornerRadius(180);
  window.thinkText = CaptionOf(*window.ChangeThinkBtn).SetFont(theme::kDisplay.font).SetFontSize(theme::kDisplay.size);
  AddPicture(disc, "Eye", At({0, 105}, {56, 56}), "Pictures/Icons/think", theme::kAccent);
  AddText(frame, "Hint", At(anchor::kBottom, {0, 30}, {640, 80}), theme::kCaption.Sized(28), script::kThoughtCaption);

  window.HelpBtn = AddButton(frame, "Help", At(anchor::kBottomRight, {-40, 28}, {76, 76}), "?");
  // The help button exists from the start but at zero alpha, so it is unseen until its group is
  // faded in.
  window.HelpCanvas = window.HelpBtn->node().Add<CanvasGroup>(0.f);
  return window;
}

ItemUIBase& BuildSanityWindow(Node& layer) {
  auto& window = AddWindow(layer, "SanityWindow").Add<ReasonItemUI>();
  Node& frame = BuildWindowFrame(window, "think", "理智", {900, 600});
  // Left without a number, since the builder does not know the current value.
  window.ReasonText = AddText(frame, "Value", At({0, 90}, {600, 220}), theme::kDisplay.Sized(150));
  AddText(frame, "Note", At({0, -82}, {800, 96}), theme::kBody.Sized(28).In(theme::kDim), script::kSanityNote);
  window.DecValBtn = AddButton(frame, "Lower", At(anchor::kBottom, {-180, 64}, {300, 88}), "－ 减少理智");
  window.AddValBtn = AddButton(frame, "Raise", At(anchor::kBottom, {180, 64}, {300, 88}), "＋ 增加理智");
  return window;
}

}  // namespace dravok
