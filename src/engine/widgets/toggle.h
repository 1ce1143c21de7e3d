#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/widgets/control.h"

namespace dravok {

// A switch that a tap turns on and off.
class Toggle : public Control, public TapHandler {
 public:
  Signal<bool> on_change;
  // Active while the toggle is on; optional.
  Handle<Node> mark;

  bool IsOn() const { return on_; }
  // Fires `on_change` when the value differs.
  void SetOn(bool on);

  void Tapped(const PointerEvent& event) override;
  bool TakesTaps() const override { return Interactable(); }

 private:
  void Created() override;

  bool on_ = false;
};

}  // namespace dravok
