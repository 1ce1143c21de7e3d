#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace dravok {

// Pixels that the back end keeps where it can draw from them.
class Texture {
 public:
  virtual ~Texture() = default;

  // Replaces the pixels whose top left corner is at (x, y).
  virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

using TextureFactory = std::function<std::unique_ptr<Texture>(int width, int height)>;

}  // namespace dravok
