#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/widgets/control.h"
#include "engine/widgets/graphic.h"

namespace dravok {

// Fires when a graphic on its node, or below it, is tapped.
class Button : public Control, public TapHandler, public PressHandler {
 public:
  Signal<> on_click;
  // Shown while the button is held down; optional.
  Handle<Graphic> press_cover;

  void Tapped(const PointerEvent& event) override;
  bool TakesTaps() const override { return Interactable(); }
  void Pressed(const PointerEvent& event) override;
  void Released(const PointerEvent& event) override;

 private:
  void Hidden() override;
};

}  // namespace dravok
