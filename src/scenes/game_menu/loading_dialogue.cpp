/*
 * Builds the loading dialogue on a given node, with a dark shade, a picture, the text and a
 * waiting sign, and wires these to LoadUI.
 */
#include "scenes/game_menu/loading_dialogue.h"

#include "scenes/kit/kit.h"
#include "shell/game_menu/load_ui.h"

namespace dravok {

using namespace kit;

void BuildLoadingDialogue(Node& node) {
  node.Stretch();
  auto& dialogue = node.Add<LoadUI>();
  dialogue.canvasGroup = node.Add<CanvasGroup>(0.f);

  Node& frame = AddBox(node, "Frame", Whole());
  dialogue.BackImg = AddShade(frame, theme::kInk);
  AddPicture(frame, "Halo", At({0, 250}, {560, 560}), "Pictures/menu/halo");
  AddPicture(frame, "Stone", At({0, 250}, {220, 220}), "Pictures/stone");
  dialogue.ContentTx = AddText(frame, "Content", At({0, -40}, {1400, 280}), theme::kNarration);
  // The text has an alpha of its own besides the group's, so both must rise before it shows.
  dialogue.ContentTx->SetAlpha(0);

  Node& status = AddBox(frame, "Status", At(anchor::kBottom, {0, 140}, {400, 80}));
  dialogue.loadsignTx =
      AddText(status, "Sign", At({14, 0}, {180, 60}), theme::kBody.In(theme::kDim), LoadUI::kWaitingSign);
  dialogue.IconObj =
      AddPicture(status, "Icon", At({LoadUI::kWaitingIconX, 0}, {52, 52}), "Pictures/menu/arrow", theme::kAccent)
          .node();
  // Added last and as large as the frame, so that a tap anywhere on it lands here.
  dialogue.OpenBtn = AddTapArea(frame, "Next", Whole());
}

}  // namespace dravok
