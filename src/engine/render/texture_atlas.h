#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace dravok {

// One square texture that many small bitmaps share, so that they can be drawn in one call. They are packed on shelves
// of like height and are never taken out: a full atlas is replaced.
class TextureAtlas {
 public:
  // A texel that is always opaque white, for shapes that have no picture.
  static constexpr Vec2 kWhite{2, 2};

  TextureAtlas(const TextureFactory& make_texture, int side);

  // Answers the texels that the bitmap was given, or nothing when there is no room. A clear texel surrounds them.
  std::optional<Rect> Add(const Bitmap& bitmap);

  const Texture* texture() const { return texture_.get(); }
  int side() const { return side_; }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf* ShelfFor(int width, int height);

  int side_;
  std::unique_ptr<Texture> texture_;
  std::vector<Shelf> shelves_;
};

}  // namespace dravok
