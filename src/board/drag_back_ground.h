#pragma once

#include "engine/input/pointer.h"

namespace dravok {

// The handle by which the player pans the board, without bounds. Each chapter opens on the middle of the board, since
// a pan left from the last one would carry this one's cards up to the edge.
class DragBackGround : public Component, public DragHandler {
 public:
  // The layer that moves.
  Handle<Node> rt;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  // Slides the board back to the middle.
  void RestRogin();

 private:
  void Tick() override;

  Vec2 offset{0, 0};
  // The chapter that the board has opened on.
  int chapter_ = 0;
};

}  // namespace dravok
