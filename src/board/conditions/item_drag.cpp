/*
 * Makes the signs of the cards catch the pointer for the length of a drag, so that the card
 * beneath can be found and grown.
 */
#include "board/conditions/item_drag.h"

#include "board/conditions/item.h"
#include "board/conditions/item_manager.h"
#include "framework/widgets/hover_growth.h"

namespace dravok {

void ItemDrag::DragBegan(const PointerEvent& event) {
  ItemManager::Instance()->ModifyImageRaycast(true);
  // After the call above, which also opened this card's sign: lying in front under the pointer, it
  // would be hit instead of the card beneath.
  item->SignImg->catches_pointer = item->DragImg->catches_pointer = false;
  node().BringToFront();
  // Keeps the grabbed spot under the pointer, so the card does not jump.
  offset = Vec2(node().WorldPosition()) - event.position;
}

void ItemDrag::Dragged(const PointerEvent& event) {
  node().SetWorldPosition(event.position + offset);
  const Handle<Node> hit = Pick(event.position);
  MoveHover(currentObj, hit && hit->tag == kSignTag ? hit->GetInParents<Item>() : nullptr);
}

void ItemDrag::DragEnded(const PointerEvent&) {
  ItemManager::Instance()->ModifyImageRaycast(false);
  item->DragImg->catches_pointer = true;
  MoveHover<Item>(currentObj, nullptr);
}

}  // namespace dravok
