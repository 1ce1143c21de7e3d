/*
 * Moves a side label with the pointer and shows or hides the think display as the pointer enters
 * or leaves the zone; the drop then leaves the label there or sends it back to its column.
 */
#include "conversations/chat/chat_drag.h"

#include "conversations/chat/chat_item_ui.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/side/chat_item_layout.h"
#include "conversations/side/side_window_item.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

ChatItemUI& ChatDrag::chatItemUI() const { return *node().GetInParents<ChatItemUI>(); }

void ChatDrag::DragBegan(const PointerEvent& event) {
  // The label travels under the pointer, so it must stop catching it for the hit to be the node
  // beneath.
  CloseRaycast();
  LetterManager::Instance()->ModifyLetterImageRaycast(false);
  node().BringToFront();
  offset = Vec2(node().WorldPosition()) - event.position;
}

void ChatDrag::Dragged(const PointerEvent& event) {
  node().SetWorldPosition(event.position + offset);
  if (event.hit) DebugEX::Log(event.hit->tag, event.hit->name);
  // currentObj still holds the zone of the previous move, so the display changes on a crossing and
  // not on each move.
  const Handle<Node> zone = event.hit && event.hit->tag == "Think" ? event.hit : nullptr;
  if (zone && !currentObj) chatItemUI().OpenThink();
  if (!zone && currentObj) chatItemUI().CloseThink();
  currentObj = zone;
}

void ChatDrag::DragEnded(const PointerEvent&) {
  OpenRaycast();
  if (!currentObj) return ChatItemLayout::Instance()->Insert(sideWindowItem, sideWindowItem->insertid);
  sideWindowItem->PlayAmintor();
  sideWindowItem->BigScanle();
  chatItemUI().CloseThink();
  ChatItemLayout::Instance()->InsertDoing(sideWindowItem);
}

}  // namespace dravok
