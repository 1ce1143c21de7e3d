/*
 * Pointer events only set flags and counters; the signals fire from Tick, which adds up frame
 * time. A long press sets isPress, and the tap or release that ends it clears the flag instead of
 * counting a click.
 */
#include "framework/widgets/button_extension.h"

#include <utility>

#include "engine/time/clock.h"

namespace dravok {

bool GestureButton::HoldOn() {
  if (!isDown) return false;
  downTime += clock::Delta();
  if (downTime <= pressDurationTime) return false;
  isPress = true;
  onPress.Fire();
  return true;
}

void GestureButton::CountClicks() {
  if (clickTimes == 0) return;
  clickIntervalTime += clock::Delta();
  // Later clicks do not restart the window; two or more make one double click.
  if (clickIntervalTime < doubleClickIntervalTime) return;
  clickIntervalTime = 0;
  (std::exchange(clickTimes, 0) == 1 ? onClick : onDoubleClick).Fire();
}

void GestureButton::Hidden() {
  isDown = isPress = false;
  clickIntervalTime = 0;
  clickTimes = 0;
}

void ButtonExtension::Pressed(const PointerEvent&) {
  isDown = true;
  downTime = 0;
}

void ButtonExtension::Tapped(const PointerEvent&) {
  if (!std::exchange(isPress, false)) ++clickTimes;
}

void ButtonExtension::Tick() {
  if (isDown && isPress && responseOnceByPress) return;
  HoldOn();
  CountClicks();
}

void ButtonMySelf::Released(const PointerEvent&) {
  isDown = false;
  if (!std::exchange(isPress, false)) ++clickTimes;
}

void ButtonMySelf::Tick() {
  if (isDown && isPress) return;
  // Starts the next hold from zero, since Pressed leaves downTime as it is.
  if (HoldOn()) downTime = 0;
  CountClicks();
}

}  // namespace dravok
