/*
 * Builds a window of three stages laid over one another in the same frame: a search with a
 * progress ring, a talk with replies, and a summary of gains. Each stage has its own canvas group,
 * so it can be faded as a whole. Parts that wait for a later moment start inactive, at zero alpha,
 * or both. The summary's lines are built separately, as a template.
 */
#include "board/windows/role/role_unlock_ui.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"
#include "story/script/role_unlock.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kFrameSize{1320, 820};

// Returns the letter's text, not the disc, so that a caller can keep it or set it at once. The
// letter is half as high as the disc is wide: 150 on a disc of 300.
Text& AddMonogram(Node& panel, Vec2 place, float across) {
  Node& disc =
      AddShape(panel, "Monogram", At(place, {across, across}), theme::kInk, across).SetBorder(3, theme::kEdge).node();
  return AddText(disc, "Name", Whole(), theme::kDisplay.Sized(across / 2));
}

void AddProgress(RoleUnlockUI& window, Node& frame) {
  Node& panel = AddBox(frame, "Search", Whole());
  auto& search = panel.Add<RoleUnlockItemUI>();
  search.m_canvasgroup = panel.Add<CanvasGroup>();
  search.reset_color = theme::kAccent;
  // The heading stands below where the timeline's banner comes down, which this window calls up.
  AddText(panel, "Heading", At(anchor::kTop, {0, -84}, {1000, 56}), theme::kHeading.In(theme::kDim),
          script::kRoleUnlockHeading);
  search.Name = AddMonogram(panel, {0, 80}, 300);
  // The ring is 340 across around a disc of 300, so its outer edge lies 20 outside the disc. At
  // fill 0 nothing of it shows, and it grows clockwise with the progress.
  search.ProgressImg = AddShape(panel, "Ring", At({0, 80}, {340, 340}), search.reset_color, 170)
                           .SetOutline(8)
                           .SetFillMethod(FillMethod::kClockwise)
                           .SetFill(0);
  search.ProgressText = AddText(panel, "Percent", At({0, -135}, {300, 60}), theme::kHeading);
  // The tip already has its text but zero alpha, so raising the alpha is enough to show it.
  search.TipText = AddText(panel, "Tip", At({0, -205}, {1000, 60}), theme::kDocument.In(kWhite.WithAlpha(0)),
                           script::kRoleUnlockTip);
  Node& mark = AddShape(panel, "Unlocked", At({190, 220}, {130, 48}), theme::kFound, theme::kRadius).node();
  AddText(mark, "Caption", Whole(), theme::kBadge.Sized(26), "已解锁");
  // Hidden twice, by the inactive node and by zero alpha: activating it alone shows nothing, which
  // leaves room for a fade.
  search.unlockcanvasgroup = mark.SetActive(false).Add<CanvasGroup>(0.f);
  window.roleUnlockItemUI = search;

  // The button belongs to the search panel and fades with it, though its handle is kept by the
  // window.
  window.StartTakeBtn = AddButton(panel, "Start", At(anchor::kBottom, {0, 70}, {320, 88}), "开始对话", Look::kPrimary);
  window.StartTakeBtn->node().SetActive(false);
}

void AddTalk(RoleUnlockUI& window, Node& frame) {
  RoleChatItem& talk = window.rolechatitem;
  talk.m_canvasgroup = AddOverlay(frame, "Talk");
  Node& panel = talk.m_canvasgroup->node();
  AddMonogram(panel, {0, 260}, 170).SetText(script::kRoleName);
  window.textTool = AddText(panel, "Line", At({0, 20}, {1120, 250}), theme::kNarration).node().Add<TextTool>();
  window.textTool->typeTimer = 0.05f;
  constexpr Vec2 kNextSize{180, 80};
  constexpr Vec2 kNextInset{-48, 40};
  window.NextBtn = AddButton(panel, "Next", At(anchor::kBottomRight, kNextInset, kNextSize), "继续", Look::kPrimary);
  window.NextBtn->node().SetActive(false);

  // Nested in the talk's overlay, so the choices can be faded alone but also vanish with the talk.
  talk.choosecavas = AddOverlay(panel, "Choices");
  // Fills three handles of one choice through references: the button, its node for switching the
  // whole choice on or off, and its caption, which starts empty. With centres at -302 and 302 and
  // a width of 570, the two leave a gap of 34 between them.
  const auto choice = [&](const char* name, float x, Handle<Button>& button, Handle<Node>& object, Handle<Text>& text) {
    button = AddButton(talk.choosecavas->node(), name, At({x, -200}, {570, 92}), "");
    button->node().Get<Image>()->SetBorder(theme::kEdgeWidth, theme::kAccent);
    object = button->node();
    text = CaptionOf(*button);
  };
  choice("Left", -302, talk.LeftBtn, talk.LeftObj, talk.LeftText);
  choice("Right", 302, talk.RightBtn, talk.RightObj, talk.RightText);
  // A single reply is what the next button says: it stands in the button's row, as a line of the player's, and is not
  // offered as a choice.
  const Spot beside = At(anchor::kBottomRight, kNextInset - Vec2(kNextSize.x + 16, 0), {570, kNextSize.y});
  Node& reply = AddShape(talk.choosecavas->node(), "Only", beside, theme::kRaised, theme::kRadius).node();
  AddShape(reply, "Stripe", At(anchor::kRight, {0, 0}, {8, kNextSize.y}), theme::kAccent, 2);
  talk.MidObj = reply;
  talk.MidText = AddText(reply, "Text", Whole({24, 0, 24, 0}), theme::kBody);
}

void AddSummary(SumUpItem& summary, Node& frame) {
  summary.canvasGroup = AddOverlay(frame, "Summary");
  Node& panel = summary.canvasGroup->node();
  summary.NameText = AddMonogram(panel, {0, 230}, 200);
  summary.NameText->SetText(script::kRoleName);
  // As wide as a summary line. Two lines of 88 with a gap of 20 take 196 of the 240 in height; a
  // third would need 304.
  summary.SumupTr = AddStack(panel, "Gains", At({0, -50}, {640, 240}), Axis::kVertical, 20, anchor::kTop).node();
  summary.YesBtn = AddButton(panel, "Done", At(anchor::kBottom, {0, 70}, {320, 88}), "确定", Look::kPrimary);
  summary.YesCanvasGroup = summary.YesBtn->node().SetActive(false).Add<CanvasGroup>(0.f);
}

}  // namespace

ItemUIBase& BuildRoleWindow(Node& layer) {
  auto& window = AddWindow(layer, "RoleWindow").Add<RoleUnlockUI>();
  // The shadow goes in before the panel of the same size, so that it lies behind it.
  AddShadow(window.node(), At({0, 0}, kFrameSize));
  Node& frame = AddPanel(window.node(), "Frame", At({0, 0}, kFrameSize)).node();
  AddProgress(window, frame);
  AddTalk(window, frame);
  AddSummary(window.sumUpItem, frame);
  return window;
}

// The size is set before the children are added, as the back and the text span the whole node. The
// line starts at zero alpha and has to be faded in.
void BuildSummaryLine(Node& node) {
  auto& sign = node.SetSize({640, 88}).Add<SumSignItem>();
  sign.m_canvasGroup = node.Add<CanvasGroup>(0.f);
  AddShape(node, "Back", Whole(), theme::kRaised, theme::kRadius);
  AddShape(node, "Stripe", At(anchor::kLeft, {0, 0}, {8, 88}), theme::kFound, 2);
  sign.SignText = AddText(node, "Text", Whole(), theme::kBody.Sized(34));
}

}  // namespace dravok
