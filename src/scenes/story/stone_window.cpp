/*
 * Builds the window in which the stone is touched, from the back to the front: clear shade,
 * background, stone, caption, controls and the panel for typed lines. DravokUI receives handles to
 * the parts that change. The background, the stone, its light, the controls and the panel each
 * have a canvas group, so that they can fade separately.
 */
#include "scenes/story/stone_window.h"

#include "scenes/board/window_frame.h"
#include "scenes/story/typed_text.h"
#include "story/script/stone.h"
#include "story/stone/dravok_ui.h"
#include "story/stone/item_back_ui.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

using namespace kit;

// The shade is image, fade group and ItemBackUI in one node. Its two colors run from dark to
// paper, and it starts in the first.
ItemBackUI& BuildBackground(Node& root) {
  Image& image = AddShade(root, theme::kInk);
  auto& back = image.node().Add<ItemBackUI>();
  back.image = image;
  back.m_canvasgroup = image.node().Add<CanvasGroup>();
  back.colors = {theme::kInk, theme::kPaper};
  return back;
}

// Two nested groups: StoneCanvas fades everything, while StoneParentCanvas fades only the halo and
// the rings, since the picture hangs beside the light and not in it.
void BuildStone(DravokUI& window) {
  Node& stone = AddBox(window.node(), "Stone", At({0, 110}, {600, 600}));
  window.StoneCanvas = stone.Add<CanvasGroup>();

  Node& light = AddBox(stone, "Light", Whole());
  window.StoneParentCanvas = light.Add<CanvasGroup>();
  const auto ring = [&](const char* name, float size, float alpha) -> Node& {
    return AddPicture(light, name, At({0, 0}, {size, size}), "Pictures/story/ripple", theme::kDim.WithAlpha(alpha))
        .node();
  };
  AddPicture(light, "Halo", At({0, 0}, {1100, 1100}), "Pictures/story/halo", theme::kAccent.WithAlpha(0.22f));
  ring("Ring", 720, 0.4f);
  // At scale 0 the two ripples cannot be seen until something enlarges them. The wider one is made
  // first and comes first in the list.
  window.StoneObjs = {ring("Ripple", 1700, 0.3f).SetScale(0), ring("Ripple", 1130, 0.45f).SetScale(0)};

  window.StoneObj =
      AddPicture(stone, "Picture", At({0, 0}, {250, 250}), "Pictures/stone").node().SetScale(DravokUI::kStoneScale);
}

void BuildVisionPanel(DravokUI& window) {
  // Dark, because the first line is typed while the background is still turning white.
  Node& panel = AddPanel(window.node(), "Vision", At(anchor::kBottom, {0, 56}, {1400, 216}), theme::kInk).node();
  // The read-on button inside starts inactive too, so both nodes must be activated before it
  // shows.
  window.TakeObj = panel.SetActive(false);
  window.takecavasgroup = panel.Add<CanvasGroup>();
  const theme::TextStyle style{Font::kSerif, 38, theme::kPaper, 1.5f};
  window.textTool = AddTypewriter(AddText(panel, "Line", Whole({64, 20, 64, 62}), style).SetShrinkLimit(28));
  window.NexttakeBtn = AddReadOnButton(panel, At(anchor::kBottom, {0, 4}, {200, theme::kTouch}));
}

}  // namespace

DravokUI& BuildStoneWindow(Node& layer) {
  auto& window = AddWindow(layer, "StoneWindow").Add<DravokUI>();
  // The window stays modal while its background lets the board show through.
  AddShade(window.node(), kClear);
  window.itembackui = BuildBackground(window.node());
  BuildStone(window);
  window.StoneText =
      AddText(window.node(), "Caption", At({0, -290}, {1200, 70}), theme::kNarration, script::kStoneWindowCaption);

  Node& controls = AddBox(window.node(), "Controls", Whole());
  window.itemcanvasgroup = controls.Add<CanvasGroup>();
  // The button's center is at -410, and the clear area below lies 520 higher, at 110, which is the
  // center of the stone. Whoever moves the stone or the button must change that offset as well.
  window.TouchBtn = AddButton(controls, "Touch", At({0, -410}, {300, 88}), "# 触摸", Look::kPrimary);
  // A tap on the stone itself touches it too.
  AddShape(window.TouchBtn->node(), "OnStone", At({0, 520}, {420, 520}), kClear).catches_pointer = true;
  window.CloseBtn = AddCloseButton(controls);
  BuildVisionPanel(window);
  return window;
}

}  // namespace dravok
