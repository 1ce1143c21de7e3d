#pragma once

#include <cmath>

#include "engine/time/clock.h"
#include "engine/widgets/raw_image.h"

namespace dravok {

// Slides a repeating picture through its window for as long as it is shown: a sheet of rain, a bank of fog.
class DriftingPicture : public Component {
 public:
  Handle<RawImage> picture;
  // Of the picture, in its own widths and heights a second.
  Vec2 velocity{0, 0};

 private:
  void Tick() override {
    const Rect uv = picture->Uv();
    const Vec2 moved = uv.min - velocity * clock::Delta();
    const Vec2 corner(std::fmod(moved.x, 1.f), std::fmod(moved.y, 1.f));
    picture->SetUv({corner, corner + uv.Size()});
  }
};

}  // namespace dravok
