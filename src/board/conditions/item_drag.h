#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace dravok {

class Item;

// Lets a condition card be dragged. The card beneath it grows; the dragged one stays where it is dropped.
class ItemDrag : public Component, public DragHandler {
 public:
  // Of a card's sign, which is a child of the card.
  static constexpr const char* kSignTag = "Item";

  Handle<Item> item;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

 private:
  Vec2 offset{0, 0};
  Handle<Item> currentObj;
};

}  // namespace dravok
