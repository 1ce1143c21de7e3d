#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "engine/app/screen.h"

namespace dravok::drive {

// Chance for a player, apart from the game's own. A seed gives the same draws with every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : bits_(seed) {}

  int Below(int limit) { return static_cast<int>(bits_() % static_cast<std::uint32_t>(limit)); }
  bool OneIn(int times) { return Below(times) == 0; }
  float Between(float least, float most) { return least + (most - least) * static_cast<float>(Below(1000)) / 1000; }
  // A pixel that keeps `margin`, a share of the screen's size, from its edges.
  Vec2 Pixel(float margin) {
    const Vec2 place = screen::PixelSize() * Vec2{Between(margin, 1 - margin), Between(margin, 1 - margin)};
    return {std::floor(place.x), std::floor(place.y)};
  }
  const auto& Pick(const auto& things) { return things[Below(static_cast<int>(things.size()))]; }

 private:
  std::mt19937 bits_;
};

}  // namespace dravok::drive
