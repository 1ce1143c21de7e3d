#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer.h"

namespace dravok {

// Lets the pointer drag a child that is larger than the node, which should be a mask. The content glides on after a
// flick and never leaves a gap; where it is the smaller, it keeps to the top left.
class ScrollArea : public Component, public DragHandler {
 public:
  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  // A child, placed at the top, or at the left if the area is not vertical, that shows where the view is; optional.
  Handle<Node> thumb;

  // 0 is the bottom or the left end, 1 the top or the right end. The setters lay the content out first.
  float VerticalPosition() const { return Position().y; }
  void SetVerticalPosition(float position);
  float HorizontalPosition() const { return Position().x; }
  void SetHorizontalPosition(float position);
  // Moves the content, in the node's own units.
  void ScrollBy(Vec2 distance);

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

 private:
  void Tick() override;
  void Hidden() override;
  Vec2 Overflow() const;
  Vec2 Scrolled() const;
  Vec2 Position() const;
  void SetPosition(int axis, float position);
  void PlaceThumb();

  Vec2 velocity_{0, 0};
  Vec2 dragged_this_frame_{0, 0};
  bool dragging_ = false;
};

}  // namespace dravok
