#include "board/conditions/item_drag.h"

#include "board/conditions/item.h"
#include "board/conditions/item_manager.h"

namespace dravok {

void ItemDrag::DragBegan(const PointerEvent& event) {
  ItemManager::Instance()->ModifyImageRaycast(true);
  item->SignImg->catches_pointer = item->DragImg->catches_pointer = false;
  node().BringToFront();
  offset = Vec2(node().WorldPosition()) - event.position;
}

void ItemDrag::Dragged(const PointerEvent& event) {
  node().SetWorldPosition(event.position + offset);
  const Handle<Node> hit = Pick(event.position);
  HoverOver(hit && hit->tag == kSignTag ? hit->GetInParents<Item>() : nullptr);
}

void ItemDrag::DragEnded(const PointerEvent&) {
  ItemManager::Instance()->ModifyImageRaycast(false);
  item->DragImg->catches_pointer = true;
  HoverOver(nullptr);
}

void ItemDrag::HoverOver(Handle<Item> card) {
  const Handle<Item> before = std::exchange(currentObj, card);
  if (before == card) return;
  if (before) before->CloseTriggerState();
  if (card) card->OpenTriggerState();
}

}  // namespace dravok
