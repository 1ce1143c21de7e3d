#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace dravok {

// What the two buttons below share: they tell a click, a double click and a long press apart. A single click is
// therefore reported only when the time for a second has passed.
class GestureButton : public Component, public PressHandler {
 public:
  float pressDurationTime = 1;
  float doubleClickIntervalTime = 0.5f;
  Signal<> onDoubleClick;
  Signal<> onPress;
  Signal<> onClick;

 protected:
  // Adds the frame to the hold, and returns whether that has become a long press.
  bool HoldOn();
  void CountClicks();

  bool isDown = false;
  bool isPress = false;
  float downTime = 0;
  float clickIntervalTime = 0;
  int clickTimes = 0;

 private:
  // A pooled button must not finish its gesture in its next life.
  void Hidden() override;
};

// A long press fires on every frame of the hold, unless `responseOnceByPress` is set.
class ButtonExtension : public GestureButton, public TapHandler, public HoverHandler {
 public:
  bool responseOnceByPress = false;

  void Pressed(const PointerEvent& event) override;
  void Released(const PointerEvent& /*event*/) override { isDown = false; }
  void PointerLeft(const PointerEvent& /*event*/) override { isDown = isPress = false; }
  void Tapped(const PointerEvent& event) override;

 private:
  void Tick() override;
};

// A long press fires once, and short holds add up towards it.
class ButtonMySelf : public GestureButton {
 public:
  void Pressed(const PointerEvent& /*event*/) override { isDown = true; }
  void Released(const PointerEvent& event) override;

 private:
  void Tick() override;
};

}  // namespace dravok
