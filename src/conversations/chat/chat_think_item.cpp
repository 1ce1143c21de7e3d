/*
 * Hands the label that is selected at the moment of the click to the chat window as a question and
 * hides its own node; without a selected label a click does nothing.
 */
#include "conversations/chat/chat_think_item.h"

#include "conversations/chat/chat_item_ui.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/side/chat_item_layout.h"

namespace dravok {

void ChatThinkItem::Created() {
  ThinkBtn->on_click.Add(this, [this] { DoThink(ChatItemLayout::Instance()->nowchatside); });
}

void ChatThinkItem::DoThink(Handle<ChatSideItem> item) {
  if (!item) return;
  item->PlayAmintor();
  node().SetActive(false);
  chatItemUI->DoThink(item);
}

void ChatThinkItem::CloseThink() {
  ChatThinkText->SetText("");
  image->node().SetRotation(0);
  image->SetColor(kBlack);
}

}  // namespace dravok
