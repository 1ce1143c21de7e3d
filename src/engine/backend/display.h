#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace dravok {

// A window, or an off-screen surface, of the screen's size, with the renderer that draws the running engine's scene
// into it. Opening one throws an error that says in one line what the machine lacks.
class Display {
 public:
  enum class Kind { kWindow, kOffscreen };

  explicit Display(Kind kind);
  ~Display();

  // Shows the scene, unless it looks as it did. Answers whether it drew.
  bool Draw();
  // Makes the next `Draw` draw in any case, and gives the screen the window's size.
  void Invalidate();
  // Draws the scene and reads it back.
  Bitmap Capture();
  // On a dense screen the window system counts in larger steps than pixels.
  float PixelsPerPoint() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dravok
