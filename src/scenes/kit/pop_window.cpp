/*
 * Builds the yes/no dialog as a hidden overlay, whose shade blocks the scene behind the panel, and
 * hands the texts and buttons to the PopWindowUI on the overlay's node.
 */
#include "scenes/kit/pop_window.h"

#include "scenes/kit/kit.h"
#include "shell/dialog/pop_window_ui.h"

namespace dravok {

using namespace kit;

PopWindowUI& BuildPopWindow(Node& parent) {
  CanvasGroup& group = AddOverlay(parent, "Dialog");
  AddShade(group.node());
  Node& panel = AddPanel(group.node(), "Panel", At({0, 0}, {920, 500})).node();
  AddShape(panel, "Rule", At(anchor::kTop, {0, -122}, {72, 4}), theme::kAccent);

  auto& dialog = group.node().Add<PopWindowUI>();
  dialog.canvasGroup = group;
  dialog.TitleText = AddText(panel, "Title", At(anchor::kTop, {0, -40}, {820, 70}), theme::kHeading);
  // The insets leave 500 - 144 - 148 = 208 for the text, clear of the buttons, which reach up to
  // 48 + 84 = 132.
  dialog.ContentText = AddText(panel, "Content", Whole({64, 144, 64, 148}), theme::kBody).SetShrinkLimit(24);
  dialog.NoBtn = AddButton(panel, "No", At(anchor::kBottom, {-170, theme::kMargin}, {280, 84}), "取消");
  dialog.YesBtn =
      AddButton(panel, "Yes", At(anchor::kBottom, {170, theme::kMargin}, {280, 84}), "确定", Look::kPrimary);
  return dialog;
}

}  // namespace dravok
