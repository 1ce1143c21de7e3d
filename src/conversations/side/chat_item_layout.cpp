/*
 * Places side labels in a column of even steps or in a row by measured width, and tracks the
 * selected one. A refresh message positions the children at once, in child order, while Insert and
 * InsertDoing move a single label by tween.
 */
#include "conversations/side/chat_item_layout.h"

#include <cmath>

#include "conversations/chat/chat_side_item.h"
#include "conversations/mail/mail_side_item.h"
#include "engine/widgets/layout.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

// The places that a label can be sent back to.
constexpr int kSlots = 5;

}  // namespace

void ChatItemLayout::Created() {
  // The first layout made is the one that the chat's parts address: the game scene builds the chat before the mailbox.
  SingleMono::Created();
  MsgManager::Instance()->AddStandingObserver(MSGInfo::FRESHITEMLAYOUT, {this, &ChatItemLayout::RefreshLayout});
}

void ChatItemLayout::RefreshLayout() {
  DebugEX::Log("刷新布局MSG");
  int place = 0;
  float x = 0;
  for (const Handle<Node>& child : node().Children()) {
    if (layoutDirectType == LayoutDirectType::Vertical) {
      child->SetLocalPosition(Vec3(0, GetLayout(place++), 0));
      continue;
    }
    child->SetLocalPosition(Vec3(x, 0, 0));
    Node& back = *child->Get<MailSideItem>()->BackRect;
    // The next label's x depends on this width, so the background is laid out before it is
    // measured.
    RebuildLayout(back);
    DebugEX::Log("获取的宽度是", back.Size().x);
    x += back.Size().x + Space;
  }
}

float ChatItemLayout::GetLayout(int index) const {
  const float length = std::abs(Space) * static_cast<float>(node().ChildCount() - 1);
  // With Space -100, max_length 400 and six children, length is 500 and squeeze 0.8, so place 5
  // lies at -400 instead of -500. A single child gives length 0, which never reaches the division.
  const float squeeze = max_length > 0 && length > max_length ? max_length / length : 1;
  return Space * squeeze * static_cast<float>(index);
}

void ChatItemLayout::Insert(Handle<SideWindowItem> item, int insertid, Action action) {
  DebugEX::Log("插入", insertid, kSlots);
  tween::MoveLocal(item->node(), {0, GetLayout(insertid), 0}, 0.3f).OnComplete(this, std::move(action));
}

void ChatItemLayout::InsertDoing(Handle<SideWindowItem> item) { tween::MoveLocal(item->node(), doing, 0.3f); }

void ChatItemLayout::ChangeSelectChatitem(Handle<ChatSideItem> item) {
  nowchatside = item;
  // The old label is reset before the new one grows, so selecting the same label twice leaves it
  // large: the later scaling replaces the earlier.
  if (lastchatside) {
    lastchatside->Normalscanle();
    lastchatside->StopAmintor();
    lastchatside->CloseThink();
    lastchatside->select = false;
  }
  item->BigScanle();
  lastchatside = item;
}

void ChatItemLayout::ThinkSelectChatitem(Handle<ChatSideItem> item) {
  item->PlayAmintor();
  item->CloseThink();
}

}  // namespace dravok
