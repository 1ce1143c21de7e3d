/*
 * Clamps the value, then mirrors it into the fill and the knob; a drag maps the pointer's place
 * along the track to the same path.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace dravok {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  if (value_ != before) on_change.Fire(value_);
}

void Slider::SetValueQuietly(float value) {
  value_ = std::clamp(whole_numbers ? std::round(value) : value, min, max);
  // Equal bounds would divide by zero, so they count as the start of the track.
  const float part = max > min ? (value_ - min) / (max - min) : 0;
  if (fill) fill->SetFill(part);
  if (knob) knob->SetAnchors({part, 0.5f}, {part, 0.5f});
}

void Slider::Dragged(const PointerEvent& event) {
  if (!Interactable()) return;
  const Rect track = node().LocalRect();
  SetValue(Lerp(min, max, (node().WorldToLocal(event.position).x - track.min.x) / track.Size().x));
}

}  // namespace dravok
