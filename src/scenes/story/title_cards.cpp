/*
 * Builds two cards that announce a part of the story. The chapter card shows its title through a
 * mask that starts with no width, and the intro card slides its title into a masked slot and adds
 * a text and a loading row. Both builders only lay out the starting state and hand the moving
 * parts to PageCutUI or PageCut.
 */
#include "scenes/story/title_cards.h"

#include "scenes/kit/kit.h"
#include "story/cuts/page_cut.h"
#include "story/cuts/page_cut_ui.h"

namespace dravok {

using namespace kit;

PageCutUI& BuildChapterCard(Node& parent) {
  CanvasGroup& group = AddOverlay(parent, "ChapterCard");
  auto& card = group.node().Add<PageCutUI>();
  card.canvasGroup = group;
  AddShade(card.node(), theme::kInk);
  AddPicture(card.node(), "Light", At({0, 0}, {1500, 1000}), "Pictures/story/halo", theme::kEdge.WithAlpha(0.45f));
  AddPicture(card.node(), "Ring", At({0, 0}, {760, 760}), "Pictures/story/ripple", theme::kDim.WithAlpha(0.16f));

  // The wipe has measures of its own, and is shown enlarged.
  constexpr float kHeight = PageCutUI::kMaskHeight;
  Node& wipe = AddBox(card.node(), "Wipe", At({0, 0}, {0, kHeight})).SetScale(2.2f);
  Node& box = AddBox(wipe, "Box", At({0, 0}, {0, kHeight}));
  // With a width of 0 the mask hides the whole title. It is held at the left of the box, so
  // widening it uncovers the letters from left to right.
  Node& mask = AddBox(box, "Mask", At(anchor::kLeft, {0, 0}, {0, kHeight})).SetMask(true);
  // A full-width character is about as wide as its font size, so this keeps the letters in step
  // with kCharacterWidth.
  const theme::TextStyle style{Font::kSerifBold, PageCutUI::kCharacterWidth, theme::kPaper, 1};
  card.PageTitleText =
      AddText(mask, "Title", At(anchor::kLeft, {0, 0}, {600, kHeight}), style, "", anchor::kLeft).SetWrap(false);
  // Fixed to the mask's right side, so it travels with the front of the wipe.
  AddShape(mask, "Edge", At(anchor::kRight, {0, 0}, {2, kHeight}), theme::kAccent);
  card.BoxItem = box;
  card.MaskImgRect = mask;
  return card;
}

// The card is returned inactive, with its text transparent and its loading row hidden.
PageCut& BuildIntroCard(Node& parent) {
  Node& root = AddBox(parent, "IntroCard", Whole()).SetActive(false);
  root.Add<CanvasGroup>();
  auto& card = root.Add<PageCut>();
  AddShade(root, theme::kInk);
  AddPicture(root, "Stone", At({0, 0}, {860, 860}), "Pictures/stone", kWhite.WithAlpha(0.14f));

  // The title slides out of a slot in the corner.
  const Vec2 title_size{-PageCut::kTitleAwayX, 130};
  // The slot is as wide as the title's offset, which must be negative. If kTitleAwayX were -700,
  // the title would span -700 to 0, just outside the mask, and would fill the slot at x = 0.
  Node& slot = AddBox(root, "Slot", At(anchor::kTopLeft, {96, -84}, title_size)).SetMask(true);
  Node& title = AddBox(slot, "Title", At(anchor::kTopLeft, {PageCut::kTitleAwayX, 0}, title_size));
  AddShape(title, "Stripe", At(anchor::kLeft, {0, 0}, {6, 110}), theme::kAccent);
  card.PageTitleObj = title;
  card.IndexText = AddText(title, "Index", Whole({28, 8, 0, 76}), theme::kStrong.In(theme::kAccent), "", anchor::kLeft);
  card.MainText = AddText(title, "Name", Whole({28, 50, 0, 8}), theme::kTitle.Sized(52), "", anchor::kLeft);
  card.ContentText =
      AddText(root, "Content", At({0, 0}, {1300, 480}), theme::kNarration.In(theme::kPaper.WithAlpha(0)));

  Node& loading = AddBox(root, "Loading", At(anchor::kBottomRight, {-96, 72}, {0, theme::kTouch}));
  // Its parent has no width, so a center at -160 and a width of 320 put the row's right end
  // exactly on the parent's anchor.
  Node& row = AddBox(loading, "Row", At({-160, 0}, {320, theme::kTouch})).SetActive(false);
  card.LoadingObj = row;
  card.IconObj = AddPicture(row, "Icon", At({-90, 0}, {40, 40}), "Pictures/story/pointer", theme::kAccent).node();
  card.loadsignTx = AddText(row, "Caption", At({10, 0}, {200, 48}), theme::kBody, "loading...", anchor::kRight);
  // Being inside the row, it can be tapped only while the row is active.
  card.NextBtn = AddTapArea(row, "Next", Whole());
  return card;
}

}  // namespace dravok
