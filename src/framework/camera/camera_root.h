#pragma once

#include "engine/app/screen.h"
#include "engine/core/node.h"

namespace dravok {

// Places a camera rig by the screen's shape, each time it is shown: a little further back on narrow screens.
class CameraRoot : public Component {
 private:
  void Shown() override {
    const Vec2 pixels = screen::PixelSize();
    node().SetWorldPosition(pixels.x / pixels.y >= 1.5f ? Vec3(6.5f, 10, 5.42f) : Vec3(6.7f, 10.6f, 5.42f));
  }
};

}  // namespace dravok
