/*
 * Builds the chat window and the templates of its bubbles and side labels. BuildChatWindow makes
 * the frame first and fills it with the speakers, the scrolling talk and the reply bar, then sets
 * the contradiction panel, the side column and the think zone to its left. The builders store
 * handles to their nodes in ChatItemUI and its helper components. Several parts start inactive or
 * transparent, so those handles are the way to bring them into view.
 */
#include "conversations/chat/character_item.h"
#include "conversations/chat/chat_drag.h"
#include "conversations/chat/chat_item.h"
#include "conversations/chat/chat_item_ui.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/chat/chat_think_item.h"
#include "conversations/chat/choose_item.h"
#include "conversations/chat/contrad_ui.h"
#include "conversations/side/chat_item_layout.h"
#include "engine/app/resources.h"
#include "scenes/board/window_frame.h"
#include "scenes/conversations/close_panel.h"
#include "scenes/conversations/conversations.h"

namespace dravok {
namespace {

using namespace kit;

// To the left lie the column of side labels and, beyond it, the think zone above the contradiction.
constexpr Vec2 kFrameSize{960, 920};
constexpr Vec2 kFrameOffset{450, 0};
// The frame's middle is at 450, so its left edge is at 450 - 480 = -30; the column hangs 24
// further left, at -54.
constexpr float kFrameLeft = kFrameOffset.x - kFrameSize.x / 2;
// The column starts below the row of the board's buttons, so that a chosen label, which grows, stays clear of them.
constexpr Vec2 kColumnTop{kFrameLeft - 24, 330};
constexpr float kLeftEdge = -960;
constexpr float kPadding = 40;
constexpr float kReplyBar = 200;

// The node is a row of the list, with the bubble at one end of it.
ChatItem& BuildBubble(Node& row, Vec2 side, Color face, Color ink) {
  // The stack puts the bubble at the `side` end and takes the row's height from it, so a row of
  // the talk is as tall as its text needs. The bubble has no size of its own until FitToText gives
  // it one.
  auto& stack = row.Add<StackLayout>(Axis::kVertical);
  stack.alignment = side;
  stack.fit_height = true;
  Node& bubble = AddShape(row, "Bubble", At({0, 0}, {0, 0}), face, 14).node();

  auto& item = row.Add<ChatItem>();
  item.canvasGroup = row.Add<CanvasGroup>(0.f);
  item.ContentText = AddText(bubble, "Text", Whole({32, 0, 32, 0}), theme::kBody.In(ink), "", anchor::kLeft);
  auto& fit = bubble.Add<FitToText>(item.ContentText);
  fit.fit_width = true;
  // The width is twice the text's side inset of 32; change both together, or the text loses the
  // width it was fitted to.
  fit.margin = {64, 30};
  fit.max_width = 760;
  return item;
}

void BuildPartnerBubble(Node& row) { BuildBubble(row, anchor::kTopLeft, theme::kRaised, theme::kPaper); }

void BuildPlayerBubble(Node& row) {
  ChatItem& item = BuildBubble(row, anchor::kTopRight, theme::kPaper, theme::kInk);
  // Found by the name that BuildBubble gives it, so the two must agree.
  Node& bubble = *row.Find("Bubble");
  item.colors = {kBlack, theme::kThread};
  item.inks = {theme::kInk, theme::kPaper};
  // A dot, since a bar at the end of a line reads as a text cursor.
  item.ChooseSignImg = AddShape(bubble, "Sign", At(anchor::kRight, {-11, 0}, {12, 12}), item.colors[0], 6);
  // A reply that is only on offer is an outline over the window, as the reply buttons are, and no paper under the text.
  item.Btn = AddTapArea(bubble, "Pick", Whole());
  // Sent behind the text and the dot, but as a child it still covers the bubble's own paper face
  // while it is active.
  item.Btn->node().SetActive(false).SendToBack();
  item.Btn->node().Get<Image>()->SetCornerRadius(14).SetColor(theme::kPanel);
  AddShape(item.Btn->node(), "Outline", Whole(), theme::kAccent, 14).SetOutline(3);
}

void BuildSideLabel(Node& node) {
  auto& item = node.Add<ChatSideItem>();
  BuildSideLabelBody(item);
  // The right edge is the fixed one: as the title widens the label, it grows to the left, away
  // from the frame.
  node.SetPivot(anchor::kRight);
  item.BackRect = node;
  item.refreshImgRect = AddShape(node, "Sweep", At(anchor::kLeft, {0, 0}, {0, 25}), theme::kAccent).node();
  item.btn = node.Add<Button>();
  // The label's background lets the pointer through, so this clear shape catches it instead. It
  // has no size yet; `btnrect` and `racyimg` give the label's components access to it.
  Image& reach = AddShape(node, "Reach", At({0, 0}, {0, 0}), kClear);
  reach.catches_pointer = true;
  reach.touch_margin = {0, 16};
  item.btnrect = reach.node();
  item.thinkBtn = AddIconButton(node, "Mark", At(anchor::kLeft, {-72, 0}, {72, 72}), "think", theme::kAccent);
  item.thinkObj = item.thinkBtn->node().SetActive(false);
  auto& drag = node.Add<ChatDrag>();
  drag.sideWindowItem = item;
  drag.racyimg = reach;
}

void BuildSpeakers(ChatItemUI& window, Node& frame) {
  Node& row = AddBox(frame, "Speakers", At(anchor::kTop, {0, -kWindowHeader - 8}, {kFrameSize.x - 2 * kPadding, 56}));
  auto& speakers = row.Add<CharacterItem>();
  speakers.colors = {theme::kAccent, theme::kDim};
  speakers.YouSignImg = AddShape(row, "YouSign", At(anchor::kLeft, {0, 0}, {14, 14}), theme::kDim, 7);
  speakers.MySignImg = AddShape(row, "MySign", At(anchor::kRight, {0, 0}, {14, 14}), theme::kDim, 7);
  // One text with two owners: the window and CharacterItem hold handles to the same node, so a
  // change through either shows in both.
  window.YouName = speakers.YouText = AddText(row, "You", Whole({30, 0, 0, 0}), theme::kStrong, "", anchor::kLeft);
  window.MyName = speakers.MyText = AddText(row, "Me", Whole({0, 0, 30, 0}), theme::kStrong, "", anchor::kRight);
  window.characterItem = speakers;
}

void BuildReplyBar(ChatItemUI& window, Node& frame) {
  const float width = kFrameSize.x - 2 * kPadding;
  Node& bar = AddShape(frame, "Bar", At(anchor::kBottom, {0, 2}, {kFrameSize.x - 4, kReplyBar}),
                       theme::kInk.WithAlpha(0.5f), theme::kRadius)
                  .node();
  window.Cover = AddText(bar, "Writing", Whole(), theme::kCaption.Sized(28), "对方正在说话……").node().SetActive(false);

  for (int i = 0; i < 2; ++i) {
    // Middles at 45 and -45 with a height of 78 leave 12 between the replies, and 16 above and
    // below them in the bar of 200.
    Button& button = AddButton(bar, "Reply" + std::to_string(i + 1), At({0, 45 - 90.f * i}, {width, 78}), "");
    button.node().Get<Image>()->SetBorder(theme::kEdgeWidth, theme::kAccent);
    auto& reply = button.node().SetActive(false).Add<ChooseItem>();
    reply.canvasGroup = button.node().Add<CanvasGroup>(0.f);
    reply.ChooseText = CaptionOf(button);
    reply.ChooseBtn = button;
    window.chooseitems[i] = reply;
  }

  // Added after the replies, so that the wash, and then the ask button, lie above them in the same
  // space.
  window.thinkcanvs = AddOverlay(bar, "ThinkPanel");
  AddShape(window.thinkcanvs->node(), "Wash", Whole(), theme::kAccent.WithAlpha(0.25f), theme::kRadius);
  Button& ask = AddButton(bar, "Ask", At({0, 0}, {380, 92}), "询问这条线索", Look::kPrimary);
  auto& think = ask.node().SetActive(false).Add<ChatThinkItem>();
  think.canvasGroup = ask.node().Add<CanvasGroup>(0.f);
  think.ChatThinkText = CaptionOf(ask);
  think.ThinkBtn = ask;
  think.image =
      AddPicture(ask.node(), "Icon", At(anchor::kLeft, {36, 0}, {40, 40}), "Pictures/Icons/think", theme::kInk);
  think.ChatThinkText->node().Stretch({60, 0, 12, 0});
  think.chatItemUI = window;
  window.thinkItem = think;
}

// Where a side label dragged onto it rests: the column's doing slot, with the room that the label takes when it grows.
void BuildThinkZone(ChatItemUI& window, const ChatItemLayout& column) {
  // Read once, while building, so the layout must already be on the column, and the zone does not
  // follow a later change of `doing`.
  const Vec2 dock = kColumnTop + Vec2(column.doing);
  const float left = kLeftEdge + 10;
  // The box reaches from 10 inside the left edge to 20 past the dock. With a dock at -500 it would
  // span -950 to -480, so be 470 wide about -715.
  const float right = dock.x + 20;
  Node& desk = AddBox(window.node(), "Desk", At({(left + right) / 2, dock.y}, {right - left, 120}));
  Image& zone = AddShape(desk, "ThinkZone", Whole(), theme::kAccent.WithAlpha(0.04f), theme::kRadius);
  zone.SetBorder(theme::kEdgeWidth, theme::kAccent.WithAlpha(0.35f));
  zone.catches_pointer = true;
  zone.node().tag = "Think";
  AddPicture(zone.node(), "Icon", At({0, 0}, {56, 56}), "Pictures/Icons/think", theme::kAccent.WithAlpha(0.35f));
}

void BuildContradiction(ChatItemUI& window) {
  // The position is the panel's middle, hence half the width, 145, on top of the 20 from the left
  // edge: it spans -940 to -650.
  Node& panel = AddBox(window.node(), "Contradiction", At({kLeftEdge + 20 + 145, -160}, {290, 735}));
  auto& contradiction = panel.SetActive(false).Add<ContradUI>();
  contradiction.canvasGroup = panel.Add<CanvasGroup>(0.f);
  contradiction.rectimg = AddShape(panel, "Bar", At(anchor::kLeft, {0, 0}, {10, 0}), theme::kThread, 5).node();
  Node& icon = AddShape(panel, "Icon", At({15, 150}, {110, 110}), theme::kThread, 55).SetOutline(6).node();
  AddText(icon, "Mark", Whole(), theme::kDisplay.Sized(64).In(theme::kThread), "?");
  contradiction.ItemIcon = icon;
  AddText(panel, "Title", At({15, 40}, {250, 64}), theme::kTitle, "矛盾");
  AddText(panel, "Note", At({15, -40}, {250, 90}), theme::kBody.Sized(28).In(theme::kDim), "两次回答\n对不上");
  contradiction.enquireBtn = AddButton(panel, "Enquire", At({15, -160}, {220, 88}), "追问", Look::kDanger);
  contradiction.chatItemUI = window;
  window.contradUI = contradiction;
}

}  // namespace

ItemUIBase& BuildChatWindow(Node& layer) {
  auto& window = AddWindow(layer, "Chat").Add<ChatItemUI>();
  // First among the window's children, so that the frame and the other parts lie above it.
  window.AllClose = AddTapArea(window.node(), "Outside", Whole());
  Node& frame = BuildWindowFrame(window, "chat", "Chat", kFrameSize, kFrameOffset);
  // Needs the close button that BuildWindowFrame has just wired, since it moves that button into
  // its own panel.
  BuildClosePanel(window, frame);
  BuildSpeakers(window, frame);

  // The top inset of 184 clears the speakers, which end at 108 + 8 + 56 = 172; the bottom inset of
  // 216 clears the reply bar, whose top is at 202.
  window.scrollRect = AddScrollList(frame, "Talk", Whole({kPadding, kWindowHeader + 76, 20, kReplyBar + 16}), 14);
  window.Chatparent = window.scrollRect->content;
  window.BackObj = window.scrollRect->node();
  BuildReplyBar(window, frame);
  BuildContradiction(window);

  Node& side = AddBox(window.node(), "Side", At(kColumnTop, {0, 0}));
  auto& column = side.Add<ChatItemLayout>();
  column.Space = -86;
  column.max_length = 810;
  window.SideParent = side.CreateWhileHidden();
  BuildThinkZone(window, column);
  // Above the zone, so that a label dragged onto it stays in sight.
  side.BringToFront();
  return window;
}

void RegisterChatTemplates() {
  resources::RegisterTemplate("Item/Chat/MyChatItem", BuildPlayerBubble);
  resources::RegisterTemplate("Item/Chat/YouChatItem", BuildPartnerBubble);
  // The waiting bubble shares the partner's builder, so a change to one changes both.
  resources::RegisterTemplate("Item/Chat/WaitChatItem", BuildPartnerBubble);
  resources::RegisterTemplate("Item/SideChatLabelItem", BuildSideLabel);
}

}  // namespace dravok
