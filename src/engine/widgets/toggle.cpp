/*
 * Switches the mark and stores the state before `on_change` fires, so listeners find both up to
 * date.
 */
#include "engine/widgets/toggle.h"

namespace dravok {

void Toggle::Created() {
  if (mark) mark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (mark) mark->SetActive(on);
  if (std::exchange(on_, on) != on) on_change.Fire(on);
}

void Toggle::Tapped(const PointerEvent&) {
  if (Interactable()) SetOn(!on_);
}

}  // namespace dravok
