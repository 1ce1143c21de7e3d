/*
 * Turns a blank board card into the stone's card, with a halo, a picture, a title and a hidden
 * caption.
 */
#include "scenes/story/stone_card.h"

#include "scenes/board/unit_bodies.h"
#include "scenes/kit/kit.h"
#include "story/script/stone.h"
#include "story/stone/stone_clue_item.h"

namespace dravok {

using namespace kit;

void BuildStoneCard(Node& root) {
  auto& card = root.Add<StoneClueItem>();
  Node& face = BuildBlankCard(card, {184, 236}, 10);
  // Chapter 5's labels are dropped on it.
  face.tag = "Clue";
  // Nothing here adds a CanvasGroup to the root, so it has to be there by now.
  card.canvasGroup = root.Get<CanvasGroup>();
  card.Btn = face.Add<Button>();
  // The blank card's frame and its two colors must be put aside first, because SelectImg and
  // colors are given over to the stone's picture below.
  card.Frame = card.SelectImg;
  card.framecolors = {card.colors.at(0), card.colors.at(1)};

  AddPicture(face, "Halo", At({0, 24}, {180, 180}), "Pictures/story/halo", theme::kAccent.WithAlpha(0.25f));
  card.SelectImg = AddPicture(face, "Stone", At({0, 24}, {168, 168}), "Pictures/stone");
  card.colors = {kWhite, kWhite};
  card.MainText = AddText(face, "Title", At(anchor::kBottom, {0, 10}, {168, 44}), theme::kTitle.Sized(28));
  // Until a report names it otherwise, which the stone keeps from then on.
  card.whiteStoneText = AddText(face, "Caption", At({0, 18}, {120, 44}), theme::kTitle.Sized(24).In(theme::kInk),
                                script::kWhiteStoneCaption);
  // Hidden twice: to show the caption, its node must be activated and its alpha raised.
  card.whiteStoneText->SetAlpha(0);
  card.whiteStoneText->node().SetActive(false);
}

}  // namespace dravok
