/*
 * Builds the mail window and the templates of its mails and attachment labels. The frame holds
 * three recipients, as a column of tabs beside three mail lists that share one place, with the
 * send bar along the bottom. EmailItemUI receives the handles, and a recipient has the same index
 * in its three vectors. The send bar also supplies `SideParent`, the scrolling row for the side
 * labels.
 */
#include "conversations/mail/email_item_ui.h"
#include "conversations/mail/mail_side_item.h"
#include "conversations/side/chat_item_layout.h"
#include "engine/app/resources.h"
#include "scenes/board/window_frame.h"
#include "scenes/conversations/close_panel.h"
#include "scenes/conversations/conversations.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kFrameSize{1640, 860};
constexpr float kPadding = 40;
constexpr float kTabWidth = 280;
constexpr float kSendBar = 140;
constexpr int kRecipients = 3;

void BuildMail(Node& node) {
  node.Add<Image>().SetCornerRadius(theme::kRadius).SetColor(theme::kRaised);
  auto& stack = node.Add<StackLayout>(Axis::kVertical, 4.f);
  stack.padding = {40, 18, 32, 22};
  stack.stretch_children = stack.fit_height = true;

  auto& mail = node.Add<MailItem>();
  mail.canvasGroup = node.Add<CanvasGroup>(0.f);
  mail.colors = {theme::kDim, theme::kAccent};
  mail.SignImg = AddShape(node, "Sign", At(anchor::kTopLeft, {16, -24}, {6, 26}), theme::kDim, 3);
  // The sign stands in the left padding of 40, from 16 to 22, beside the header; without
  // IgnoreLayout the stack would place it as a row of its own.
  mail.SignImg->node().Add<IgnoreLayout>();
  mail.TitleText = AddText(node, "Header", At({0, 0}, {0, 36}), theme::kCaption, "", anchor::kLeft);
  mail.ContentText = AddText(node, "Text", At({0, 0}, {0, 0}), theme::kDocument, "", anchor::kTopLeft);
  // The stack gives the text its width and the fitter its height, so a longer mail makes a taller
  // card.
  mail.ContentText->node().Add<FitToText>(mail.ContentText);
}

void BuildSideLabel(Node& node) {
  auto& item = node.Add<MailSideItem>();
  BuildSideLabelBody(item);
  // Anchored at the row's start, so that it stays put when the row is given its width.
  node.SetAnchors(anchor::kLeft, anchor::kLeft).SetPivot(anchor::kLeft);
  item.BackRect = node;
  item.SelectImg = AddShape(node, "Selected", Whole(), theme::kAccent.WithAlpha(0), theme::kRadius).SetOutline(3);
  // Transparent at first, yet it catches the pointer for the label, whose background does not.
  item.SelectImg->catches_pointer = true;
  item.SelectImg->touch_margin = {0, 8};
  item.btn = node.Add<Button>();
}

void BuildRecipient(EmailItemUI& window, Node& frame, int index) {
  const std::string number = std::to_string(index + 1);
  const float top = kWindowHeader + 24;
  Button& tab =
      AddButton(frame, "Tab" + number, At(anchor::kTopLeft, {kPadding, -top - 104.f * index}, {kTabWidth, 88}), "");
  tab.node().SetActive(false).Get<Image>()->SetBorder(theme::kEdgeWidth, theme::kAccent);
  // This push_back and the two below must stay in step, and recipients be built in order of index,
  // so that one index finds a recipient's tab, panel and scroll area.
  window.maillinemanItems.push_back({tab.node().Add<CanvasGroup>(index == 0 ? 1 : 0.3f), tab, CaptionOf(tab)});

  ScrollArea& list =
      AddScrollList(frame, "Mails" + number, Whole({kTabWidth + 2 * kPadding, top, 20, kSendBar + 16}), 16);
  window.MailPanels.push_back(list.node().SetActive(index == 0).Add<CanvasGroup>(index == 0 ? 1.f : 0.f));
  window.scrollRects.push_back(list);
}

void BuildSendBar(EmailItemUI& window, Node& frame) {
  Node& bar = AddPanel(frame, "Bar", At(anchor::kBottom, {0, 0}, {kFrameSize.x, kSendBar}), theme::kInk).node();
  AddText(bar, "Caption", At(anchor::kLeft, {kPadding, 0}, {90, 60}), theme::kCaption.Sized(28), "附件", anchor::kLeft);

  // Fits between the caption, which ends at 40 + 90 = 130, and the Send button, which starts 260
  // from the right. Though clear, it catches the pointer, so the gaps between labels can be
  // dragged too.
  Image& view = AddShape(bar, "Attachments", Whole({130, 8, 300, 8}), kClear);
  view.catches_pointer = true;
  window.SideParent = AddBox(view.node().SetMask(true), "Side", At(anchor::kLeft, {0, 0}, {0, 80}));
  auto& row = window.SideParent->Add<ChatItemLayout>();
  row.layoutDirectType = LayoutDirectType::Horizontal;
  row.Space = 64;
  auto& scroll = view.node().Add<ScrollArea>();
  scroll.content = window.SideParent;
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.thumb = AddThumb(view.node(), Axis::kHorizontal);

  window.SendMailBtn = AddButton(bar, "Send", At(anchor::kRight, {-kPadding, 0}, {220, 84}), "发送", Look::kPrimary);
  window.sendcanvs = window.SendMailBtn->node().Add<CanvasGroup>();

  Node& notice =
      AddShape(bar, "Notice", At(anchor::kTopRight, {0, 0}, {560, 68}), theme::kThread, theme::kRadius).node();
  window.errorcavasgroup = notice.SetActive(false).SetMask(true).Add<CanvasGroup>(0.f);
  // Measured from the bar's top right corner to the notice's middle: half of 560 plus the padding
  // lines its right edge up with the Send button, and 50 - 34 leaves 16 above the bar.
  notice.SetPivot(anchor::kCenter).SetAnchoredPosition({-kPadding - 280, 50});
  window.errorText = AddText(notice, "Text", At({220, 0}, {548, 60}), theme::kBody.Sized(28),
                             "请先为邮箱连接一条值得请教的线索", anchor::kLeft);
}

}  // namespace

ItemUIBase& BuildMailWindow(Node& layer) {
  auto& window = AddWindow(layer, "Mail").Add<EmailItemUI>();
  Node& frame = BuildWindowFrame(window, "mail", "Mail", kFrameSize, {0, 60});
  BuildClosePanel(window, frame);
  for (int index = 0; index < kRecipients; ++index) BuildRecipient(window, frame, index);
  BuildSendBar(window, frame);
  return window;
}

void RegisterMailTemplates() {
  resources::RegisterTemplate("Item/Chat/MailItem", BuildMail);
  resources::RegisterTemplate("Item/SideMailLabelItem", BuildSideLabel);
}

}  // namespace dravok
