/*
 * Turns taps on a side label into a selection. ClickEvent asks ChatItemLayout, which holds the
 * current choice, whether this label is already chosen, and then either drops it or makes it the
 * new choice and opens the window's think panel. The chat window is looked up through the parents
 * in Init, so Init must run before a tap arrives.
 */
#include "conversations/chat/chat_side_item.h"

#include "conversations/chat/chat_item_ui.h"
#include "conversations/side/chat_item_layout.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/layout.h"

namespace dravok {
namespace {

constexpr float kRefreshBarHeight = 24.9f;

}  // namespace

void ChatSideItem::Created() {
  SideWindowItem::Created();
  thinkBtn->on_click.Add(this, [this] { ClickThinkBtn(); });
}

void ChatSideItem::Init(int id, const std::string& text, int insert, Handle<LabelItem> label) {
  SideWindowItem::Init(id, text, insert, label);
  RebuildLayout(*BackRect);
  CallAfter(this, 0, [this] { RefreshBackImg(); });
  if (!chatItemUI) chatItemUI = node().Parent()->Parent()->Get<ChatItemUI>();
}

void ChatSideItem::OnRecycle() {
  SideWindowItem::OnRecycle();
  select = false;
  node().SetScale(1);
}

void ChatSideItem::RefreshBackImg() { btnrect->SetSize({BackRect->Size().x + 50, 41.9f}); }

void ChatSideItem::ClickEvent() {
  if (!chatItemUI->controlside) return;
  if (select && ChatItemLayout::Instance()->GetSelectNow(this)) return CloseSelect();
  if (chatItemUI->openall) chatItemUI->CloseAllSide();
  ChatItemLayout::Instance()->ChangeSelectChatitem(this);
  SetCanSelectState();
  chatItemUI->OpenThink();
  select = true;
}

void ChatSideItem::ClickThinkBtn() { ChatItemLayout::Instance()->ThinkSelectChatitem(this); }

void ChatSideItem::CloseSelect() {
  StopAmintor();
  chatItemUI->CloseThink();
  Normalscanle();
  ChatItemLayout::Instance()->Clear();
}

void ChatSideItem::OpenRefresh(Action action) {
  // The bar needs 0.4 s to grow to the label's width and 0.4 s to shrink to nothing, so a whole
  // sweep lasts 0.8 s.
  tween::Size(refreshImgRect, {BackRect->Size().x, kRefreshBarHeight}, 0.4f)
      .OnComplete(this, std::move(action))
      .OnComplete(this, [this] {
        tween::Size(refreshImgRect, {0, kRefreshBarHeight}, 0.4f);
      });
}

}  // namespace dravok
