/*
 * Builds the letter window as a tree of nodes and hands its parts to LetterItemUI through that
 * component's fields. The inquiry button is given the window in return, so that each can reach the
 * other. Most places are derived from kFrameSize and kInset, so a change to either moves several
 * parts together.
 */
#include "scenes/board/letter_window.h"

#include "board/windows/letter/letter_item_ui.h"
#include "conversations/side/side_window_item.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"

namespace dravok {
namespace {

using kit::At;
using kit::Whole;

constexpr Vec2 kFrameSize{kWindowSize.x, 850};
// Clear of the tutorial's note above it.
constexpr Vec2 kFrameOffset{0, -36};
constexpr float kInset = 60;
constexpr theme::TextStyle kLetter{Font::kSerif, 36, theme::kPaper, 1.8f};
constexpr Vec2 kButtonSize{220, 80};
// The resting x is negative, so its negation is the width. A tab at rest is therefore centred one
// full width left of the slot's middle, outside the mask.
constexpr Vec2 kTabSize{-InquiryItem::kTabRestX, 60};

// A tab tells how the inquiry went and does nothing when tapped, so it is drawn as a stamp, not as a button.
Node& AddTab(Node& slot, std::string name, std::string caption, Color color) {
  Node& tab = kit::AddShape(slot, std::move(name), At({InquiryItem::kTabRestX, 0}, kTabSize), color, theme::kRadius)
                  .SetOutline(3)
                  .node();
  tab.Add<CanvasGroup>().SetAlpha(0);
  kit::AddText(tab, "Caption", Whole(), theme::kStrong.In(color).Sized(28), std::move(caption));
  return tab;
}

// The tabs' slot is centred half of both widths plus 20 to the left of the button's middle, which
// leaves a gap of 20 between the two.
InquiryItem& AddInquiry(Node& frame) {
  Node& node = kit::AddBox(frame, "Inquiry", At(anchor::kBottomRight, {-kInset, 40}, kButtonSize));
  auto& inquiry = node.Add<InquiryItem>();
  inquiry.InquiryBtn = kit::AddButton(node, "Investigate", Whole(), "# 调查", kit::Look::kPrimary);
  inquiry.SquareImg = inquiry.InquiryBtn->node().Get<Image>();
  // The tabs rest outside this slot, which hides them.
  Node& slot = kit::AddBox(node, "Tabs", At({-(kButtonSize.x + kTabSize.x) / 2 - 20, 0}, kTabSize)).SetMask(true);
  inquiry.ErrorObj = AddTab(slot, "Error", "线索不足", theme::kThread);
  inquiry.SuccessObj = AddTab(slot, "Success", "若有所思", theme::kFound);
  return inquiry;
}

// It stands above the frame, in the room that the window leaves when it shrinks.
CanvasGroup& AddThinkPanel(Node& window) {
  CanvasGroup& group = kit::AddOverlay(window, "Thinking");
  // Counted from the frame's middle, the panel's middle is at 850 / 2 + 80 = 505. Being 90 high,
  // it starts at 460, which is 35 above the frame's top edge at 425.
  Node& panel = kit::AddBox(group.node(), "Panel", At(kFrameOffset + Vec2(0, kFrameSize.y / 2 + 80), {330, 90}));
  kit::AddPicture(panel, "Eye", At(anchor::kLeft, {0, 0}, {72, 72}), "Pictures/Icons/think", theme::kAccent);
  kit::AddText(panel, "Caption", Whole({96, 0, 0, 0}), theme::kTitle.In(theme::kAccent).Sized(46), "调查中……",
               anchor::kLeft)
      .SetWrap(false);
  return group;
}

Node& AddStamp(Node& frame) {
  Node& stamp =
      kit::AddShape(frame, "Complete", At(anchor::kBottomLeft, {kInset, 46}, {170, 60}), theme::kFound, theme::kRadius)
          .SetOutline(3)
          .node();
  kit::AddText(stamp, "Caption", Whole(), theme::kTitle.In(theme::kFound).Sized(32), "已完成");
  return stamp.SetRotation(5);
}

}  // namespace

LetterItemUI& BuildLetterWindow(Node& layer) {
  auto& window = AddWindow(layer, "LetterWindow").Add<LetterItemUI>();
  Node& frame = BuildWindowFrame(window, "file", "File", kFrameSize, kFrameOffset);
  Node& column = BuildSideColumn(window, frame);
  window.thinksideitem = column.AddChild("Thought").SetActive(false).Add<SideWindowItem>();
  BuildSideLabelBody(*window.thinksideitem);

  window.TitleText = kit::AddText(frame, "Title", At(anchor::kTop, {0, -26}, {640, 60}), theme::kTitle.Sized(38));
  // The height of the header's lower edge, counted from the frame's middle.
  const float top = kFrameSize.y / 2 - kWindowHeader;
  // Both positions count from the frame's middle too: x is kInset in from the left edge, and Dpos
  // is 12 higher than Npos.
  window.Npos = {kInset - kFrameSize.x / 2, top - 24};
  window.Dpos = window.Npos + Vec2(0, 12);
  // The width leaves kInset free on either side, but the spot itself is the bare corner, without
  // the inset.
  const kit::Spot page = At(anchor::kTopLeft, {0, 0}, {kFrameSize.x - 2 * kInset, 590});
  window.MainText = kit::AddText(frame, "Document", page, kLetter, "", anchor::kTopLeft).SetShrinkLimit(26);

  window.CompleteObj = AddStamp(frame);
  window.inquiryitem = AddInquiry(frame);
  window.inquiryitem->letterItemUI = window;
  window.thinkitemgroup = AddThinkPanel(window.node());
  return window;
}

}  // namespace dravok
