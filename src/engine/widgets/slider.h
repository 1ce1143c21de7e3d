#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace dravok {

// A value between two bounds, set by pressing or dragging along the node's width.
class Slider : public Control, public PressHandler, public DragHandler {
 public:
  Signal<float> on_change;
  float min = 0;
  float max = 1;
  bool whole_numbers = false;
  // Both optional: an image filled up to the value, and a child node anchored at it.
  Handle<Image> fill;
  Handle<Node> knob;

  float Value() const { return value_; }
  // Fires `on_change` when the value differs.
  void SetValue(float value);
  void SetValueQuietly(float value);

  void Pressed(const PointerEvent& event) override { Dragged(event); }
  void Dragged(const PointerEvent& event) override;

 private:
  void Created() override { SetValueQuietly(value_); }

  float value_ = 0;
};

}  // namespace dravok
