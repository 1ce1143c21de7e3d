#pragma once

#include "engine/input/pointer.h"

namespace dravok {

// The handle by which the player pans the board, without bounds.
class DragBackGround : public Component, public DragHandler {
 public:
  // The layer that moves.
  Handle<Node> rt;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  // Slides the board back to the middle.
  void RestRogin();

 private:
  Vec2 offset{0, 0};
};

}  // namespace dravok
