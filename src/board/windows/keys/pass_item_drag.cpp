/*
 * Lets a tile follow the pointer, remembers in currentObj the tile beneath it, and on the drop
 * hands that tile's slot to ItemsLayout::Insert.
 */
#include "board/windows/keys/pass_item_drag.h"

#include "board/conditions/item_manager.h"
#include "board/puzzles/pass_key_manager.h"
#include "board/windows/keys/items_layout.h"

namespace dravok {

void PassItemDrag::Init(const std::string& value) {
  KeyValue = value;
  KeyText->SetText(value);
}

void PassItemDrag::SetSlot(int slot) {
  SortIndex = slot;
  DragImg->SetColor(colors[slot <= PassKeyManager::kKeyLength ? 0 : 1]);
}

void PassItemDrag::DragBegan(const PointerEvent& event) {
  ItemManager::Instance()->ModifyImageRaycast(true);
  // Otherwise Pick could find the dragged tile itself under the pointer.
  DragImg->catches_pointer = false;
  node().BringToFront();
  // Keeps the grabbed point under the pointer: a tile at x 300 pressed at 310 gets -10.
  offset = Vec2(node().WorldPosition()) - event.position;
}

void PassItemDrag::Dragged(const PointerEvent& event) {
  node().SetWorldPosition(event.position + offset);
  const Handle<Node> hit = Pick(event.position);
  MoveHover(currentObj, hit && hit->tag == kTag ? hit->Get<PassItemDrag>() : nullptr);
}

void PassItemDrag::DragEnded(const PointerEvent&) {
  ItemManager::Instance()->ModifyImageRaycast(false);
  DragImg->catches_pointer = true;
  // Without a tile beneath, it slides back to its own slot. This must come before the next line
  // empties currentObj.
  itemsLayout->Insert(this, currentObj ? currentObj->SortIndex : SortIndex);
  MoveHover<PassItemDrag>(currentObj, nullptr);
}

}  // namespace dravok
