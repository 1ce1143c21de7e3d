#pragma once

#include <array>
#include <string>

#include "engine/input/pointer.h"
#include "engine/time/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/widgets/hover_growth.h"

namespace dravok {

class ItemsLayout;

// A tile with one character of a key. Dropped on another tile, it takes that tile's slot.
class PassItemDrag : public Component, public DragHandler {
 public:
  static inline const std::string kTag = "Key";

  // On the tile's own node.
  Handle<Image> DragImg;
  // Of the image: in the key, and among the spares.
  std::array<Color, 2> colors;
  // The slot, from 1.
  int SortIndex = 0;
  std::string KeyValue;
  Handle<Text> KeyText;
  Handle<ItemsLayout> itemsLayout;

  void Init(const std::string& value);
  void SetSlot(int slot);
  // Another tile hovers over this one, or has left it.
  void OpenTriggerState() { GrowForHover(RuningDG, node(), true); }
  void CloseTriggerState() { GrowForHover(RuningDG, node(), false); }

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

 private:
  Vec2 offset{0, 0};
  Handle<PassItemDrag> currentObj;
  Tween RuningDG;
};

}  // namespace dravok
