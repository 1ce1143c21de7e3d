#pragma once

#include "engine/input/pointer.h"
#include "engine/time/tween.h"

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
  // Where the layer comes to rest: the middle while it slides back there.
  Vec2 Resting() const { return homing_ ? Vec2(0, 0) : Vec2(rt->LocalPosition()); }

 private:
  Vec2 offset{0, 0};
  Tween homing_;
};

}  // namespace dravok
