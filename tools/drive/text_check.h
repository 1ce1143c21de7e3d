#pragma once

#include <vector>

#include "drive/sight.h"

namespace dravok::drive {

// Looks at the screen again and again, and throws at a text that does not fit its box or that rests partly off the
// screen. The board is let off the second rule: the player pans it.
class TextCheck {
 public:
  void Look();

 private:
  // Those that were off the screen at the last look, where they may only have been passing.
  std::vector<SeenText> off_screen_;
};

}  // namespace dravok::drive
