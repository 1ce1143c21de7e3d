/*
 * Passes a tap on to `on_click` only while the button is interactable, and hides the press cover
 * on release or hiding.
 */
#include "engine/widgets/button.h"

namespace dravok {

void Button::Tapped(const PointerEvent&) {
  if (Interactable()) on_click.Fire();
}

void Button::Pressed(const PointerEvent&) {
  if (press_cover) press_cover->SetEnabled(Interactable());
}

void Button::Released(const PointerEvent&) { Hidden(); }

void Button::Hidden() {
  if (press_cover) press_cover->SetEnabled(false);
}

}  // namespace dravok
