#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

// Positions are canvas units, the same as a node's world position.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 press_position{0, 0};
  // The topmost node under the pointer.
  Handle<Node> hit;
};

// A component takes pointer events by also deriving from the interfaces below. An event climbs from the graphic that
// caught it to the first node with a handler of its kind, and every such handler on that node gets it.

class TapHandler {
 public:
  virtual void Tapped(const PointerEvent& event) = 0;
  // Whether a tap would do anything now. A handler that answers false still keeps the tap from those above it.
  virtual bool TakesTaps() const { return true; }

 protected:
  ~TapHandler() = default;
};

class PressHandler {
 public:
  virtual void Pressed(const PointerEvent& /*event*/) {}
  virtual void Released(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class HoverHandler {
 public:
  virtual void PointerEntered(const PointerEvent& /*event*/) {}
  virtual void PointerLeft(const PointerEvent& /*event*/) {}

 protected:
  ~HoverHandler() = default;
};

// A drag starts after a few pixels and cancels the tap. It ends without `DragEnded` when its node is hidden or
// starts to fade away.
class DragHandler {
 public:
  virtual void DragBegan(const PointerEvent& /*event*/) {}
  virtual void Dragged(const PointerEvent& event) = 0;
  virtual void DragEnded(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

// The node of the topmost graphic that catches the pointer at a canvas point.
Handle<Node> Pick(Vec2 point);
// All such nodes, topmost first.
std::vector<Handle<Node>> PickAll(Vec2 point);

// The node that an event of this kind climbs to from `node`.
template <class Handler>
Handle<Node> HandlerNode(Handle<Node> node) {
  while (node && !node->Implementing<Handler>()) node = node->Parent();
  return node;
}

}  // namespace dravok
