/*
 * Builds the shared parts of the detail windows and stores them in the handles of the window's
 * component. The dispatcher and its backdrop go into a layer before the windows do. A window then
 * starts as a root from AddWindow, gets its component, and passes that component to
 * BuildWindowFrame. The frame returned there is what BuildSideColumn hangs its column on, and
 * BuildSideLabelBody dresses a label for such a column.
 */
#include "scenes/board/window_frame.h"

#include "board/windows/item_ui_base.h"
#include "board/windows/unit_ui_manager.h"
#include "conversations/side/side_window_item.h"
#include "scenes/kit/kit.h"

namespace dravok {

using kit::At;
using kit::Whole;

UnitUIManager& BuildWindowDispatcher(Node& layer) {
  auto& dispatcher = layer.Add<UnitUIManager>();
  CanvasGroup& backdrop = kit::AddOverlay(layer, "Backdrop");
  // Not quite clear, so that it keeps the pointer off the board from its first frame on.
  backdrop.SetAlpha(0.5f);
  kit::AddShade(backdrop.node(), theme::kShade.WithAlpha(0.91f));
  dispatcher.BackGround = backdrop.node();
  return dispatcher;
}

Node& AddWindow(Node& layer, std::string name) {
  return kit::AddOverlay(layer, std::move(name)).node().SetScale(ItemUIBase::kClosedScale);
}

Node& BuildWindowFrame(ItemUIBase& window, const std::string& icon, std::string heading, Vec2 size, Vec2 offset) {
  constexpr float kInset = 60;
  kit::AddShadow(window.node(), At(offset, size));
  Node& frame = kit::AddPanel(window.node(), "Frame", At(offset, size)).node();
  if (!icon.empty()) {
    kit::AddPicture(frame, "Icon", At(anchor::kTopLeft, {kInset - 4, -36}, {40, 40}), "Pictures/Icons/" + icon,
                    theme::kAccent);
  }
  // With an icon the heading starts at 60 + 48 = 108, clear of the icon, which spans 56 to 96;
  // without one it falls back to the inset of 60.
  kit::AddText(frame, "Heading", At(anchor::kTopLeft, {kInset + (icon.empty() ? 0 : 48), -32}, {size.x / 2, 48}),
               theme::kBody.In(theme::kDim), std::move(heading), anchor::kLeft);
  kit::AddShape(frame, "Rule", At(anchor::kTop, {0, 2 - kWindowHeader}, {size.x - 2 * kInset, 2}), theme::kEdge);
  window.CloseBtn = kit::AddCloseButton(frame);
  return frame;
}

Node& BuildSideColumn(ItemUIBase& window, Node& frame, float label_scale) {
  constexpr float kSpacing = 16;
  const float width = 380 * label_scale;
  // The extra height of a grown label: at a scale of 1.5 it is 0.5 * 60 = 30. Added to the spacing
  // it makes a gap of 46, and half of it, 15, pads the top and the bottom, so that a grown label
  // has room on both sides.
  const float grown = (label_scale - 1) * kSideLabelHeight;
  const kit::Spot spot = At(anchor::kTopLeft, {-width, -kWindowHeader}, {width, frame.Size().y - kWindowHeader});
  window.SideParent = kit::AddScrollList(frame, "SideLabels", spot, kSpacing + grown).content;
  StackLayout& column = *window.SideParent->Get<StackLayout>();
  column.stretch_children = false;
  column.padding.top = column.padding.bottom = grown / 2;
  // A label that grows about its middle keeps to the column only if it stands in the column's middle.
  column.alignment = label_scale == 1 ? anchor::kTopRight : anchor::kTop;
  return *window.SideParent;
}

void BuildSideLabelBody(SideWindowItem& item) {
  constexpr float kTitleLeft = 48;
  Node& node = item.node().SetSize({200, kSideLabelHeight});
  item.colors = {theme::kFound, theme::kPencil, theme::kPanel, theme::kAccent};
  item.canvasGroup = node.Add<CanvasGroup>();
  item.BackImg = node.Add<Image>().SetCornerRadius(theme::kRadius).SetBorder(theme::kEdgeWidth, theme::kEdge);
  item.BackImg->SetColor(item.colors[2]);
  item.BackImg->catches_pointer = false;
  item.LabelImg = kit::AddShape(node, "Marker", At(anchor::kLeft, {26, 0}, {18, 18}), item.colors[1], 2);
  item.LabelImg->node().SetPivot(anchor::kCenter);
  item.LabelTitleText =
      kit::AddText(node, "Title", Whole({kTitleLeft, 0, 0, 0}), theme::kBody.Sized(28), "", anchor::kLeft)
          .SetWrap(false);

  FitToText& fit = node.Add<FitToText>(item.LabelTitleText);
  fit.fit_width = true;
  fit.fit_height = false;
  // Room for the marker on the left and 20 on the right: a title 300 wide gives a label of 368,
  // while one of 100 stays at the minimum of 200.
  fit.margin = {kTitleLeft + 20, 0};
  fit.min_size = {200, 0};
}

}  // namespace dravok
