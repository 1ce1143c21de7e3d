/*
 * Builds the story's cuts into one layer and hands their parts to a CutUI, and builds the curtain
 * that hides the board behind them. The cuts are siblings below a single "Story" node, so a later
 * one lies over an earlier one. The curtain has to be built before them to lie beneath them, but
 * HangBehind can run only after BuildCutScreens, because it reads the handles that are filled
 * there.
 */
#include "scenes/story/cut_screens.h"

#include "scenes/story/dialogue_panel.h"
#include "scenes/story/title_cards.h"
#include "scenes/story/typed_text.h"
#include "story/cuts/curtain.h"
#include "story/cuts/cut_ui.h"
#include "story/cuts/page_cut.h"
#include "story/cuts/page_cut_ui.h"
#include "story/cuts/take_cut.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

using namespace kit;

// The opening's call is typed over the board, which is still empty then. The panel holds only its text, since it stays
// up, emptied, for the rest of the game.
void BuildOpening(CutUI& cuts) {
  Node& panel = AddBox(cuts.node(), "Opening", Whole()).SetActive(false);
  cuts.InitText = AddText(panel, "Call", At({0, 0}, {1400, 400}), theme::kNarration.Sized(42));
}

void BuildInterludePanel(CutUI& cuts) {
  cuts.Midcavasgroup = AddOverlay(cuts.node(), "Interlude");
  Node& panel = cuts.Midcavasgroup->node();
  // The camera's tint shows through, but never enough to drown the text.
  AddShade(panel, theme::kInk.WithAlpha(0.72f));
  // Lies over the tinted shade but under the halo, the bars and the text, so a change to it alters
  // the background alone.
  cuts.MidBackImg = AddShape(panel, "Black", Whole(), kBlack);
  AddPicture(panel, "Light", At({0, 20}, {1900, 900}), "Pictures/story/halo", theme::kEdge.WithAlpha(0.4f));
  for (const Vec2& edge : {anchor::kTop, anchor::kBottom}) {
    Node& bar = AddShape(panel, "Bar", At(edge, {0, 0}, {0, 0}), theme::kShade.WithAlpha(1)).node();
    // The anchors run from x 0 to 1 and stretch the bar across the panel, which is why its spot
    // has no size; only the height is fixed.
    bar.SetAnchors({0, edge.y}, {1, edge.y}).SetHeight(132);
  }
  AddShape(panel, "Rule", At({0, 220}, {64, 3}), theme::kAccent);
  cuts.MidText = AddText(panel, "Line", At({0, 10}, {1440, 380}), theme::kNarration.Sized(40)).SetShrinkLimit(30);
  cuts.MidTextTool = AddTypewriter(*cuts.MidText);
  cuts.NextBtn = AddReadOnButton(panel, At({0, -260}, {200, theme::kTouch}));
}

}  // namespace

Curtain& BuildCurtain(Node& layer) {
  // Alpha 0 leaves the board in view until the curtain is drawn.
  CanvasGroup& group = AddBox(layer, "Curtain", Whole()).Add<CanvasGroup>(0.f);
  auto& curtain = group.node().Add<Curtain>();
  curtain.group = group;
  curtain.cloth = AddShade(group.node());
  return curtain;
}

void HangBehind(Curtain& curtain, const CutUI& cuts) {
  // The opening is left out, since it is typed over the board itself. The nodes are appended, so
  // screens already in the list stay.
  curtain.screens.insert(curtain.screens.end(), {cuts.Midcavasgroup->node(), cuts.takecut->node(),
                                                 cuts.pagecutUi->node(), cuts.pageCut->node()});
}

CutUI& BuildCutScreens(Node& layer) {
  auto& cuts = AddBox(layer, "Story", Whole()).Add<CutUI>();
  BuildOpening(cuts);
  BuildInterludePanel(cuts);
  cuts.takecut = BuildDialoguePanel(cuts.node());
  cuts.pagecutUi = BuildChapterCard(cuts.node());
  cuts.pageCut = BuildIntroCard(cuts.node());
  return cuts;
}

}  // namespace dravok
