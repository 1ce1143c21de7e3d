#pragma once

#include "engine/core/math.h"

namespace dravok {

// What the effect shader does to a graphic. As they stand here, the values do nothing.
struct EffectValues {
  float glow = 0;
  float fade = 0;
  float block_size = 0;  // In canvas units.
  Vec4 grey_tint{0};     // Its alpha says how far the graphic turns grey.
  float sway_speed = 0;
  float brightness = 0;
  float shine = 0;
  float pinch = 0;
  float glitch = 0;

  bool MovesWithTime() const { return sway_speed != 0 || shine != 0 || glitch != 0; }
  bool operator==(const EffectValues&) const = default;
};

// One use of the effect shader on the screen. Areas are (left, top, right, bottom) in pixels.
struct Effect {
  EffectValues values;
  Vec4 graphic{};  // Where the graphic itself lies.
  Vec4 layer{};    // The same with room for what spills over, in whole pixels.
  Vec4 shown{};    // The part of the layer that no mask hides.
  float pixels_per_unit = 1;
  float opacity = 1;
  float seconds = 0;

  bool operator==(const Effect&) const = default;
};

}  // namespace dravok
