#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

namespace dravok {

class ChatItemUI;
class SideWindowItem;

// Lets a chat's side label be dragged onto the node tagged "Think", the think zone, where it rests, swollen and
// spinning, until the column is laid out again; dropped anywhere else, it slides back. Asking goes by a tap.
class ChatDrag : public Component, public DragHandler {
 public:
  Handle<SideWindowItem> sideWindowItem;
  // What catches the pointer for the label.
  Handle<Image> racyimg;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  void CloseRaycast() { racyimg->catches_pointer = false; }
  void OpenRaycast() { racyimg->catches_pointer = true; }

 private:
  ChatItemUI& chatItemUI() const;

  Vec2 offset{0, 0};
  // The think zone, while the label is over it.
  Handle<Node> currentObj;
};

}  // namespace dravok
