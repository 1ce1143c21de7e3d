#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// What a player can see and touch now. Positions are pixels.
namespace dravok::drive {

struct SeenText {
  std::string text;
  Rect rect;
  std::string path;
  // Whether it lies within its own box, or is a text that may run past it.
  bool fits = true;
  // Whether all of it that no mask hides lies on the screen.
  bool on_screen = true;
};

struct SeenControl {
  std::string path;
  std::string text;
  // A point at which the pointer really reaches the control, as near its middle as there is one.
  Vec2 at{0, 0};
  Rect rect;
  bool tap = false;
  bool drag = false;
  std::optional<int> card;
  std::optional<int> label;
};

// Both back to front.
std::vector<SeenText> SeeTexts();
// `wanted` is asked before `at` is known, which spares the search for it.
std::vector<SeenControl> SeeControls(const std::function<bool(const SeenControl&)>& wanted = nullptr);

}  // namespace dravok::drive
