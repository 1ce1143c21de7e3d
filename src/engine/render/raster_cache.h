#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/render/texture_atlas.h"
#include "engine/text/font.h"

namespace dravok {

// A glyph or picture as pixels. Without a texture there is nothing to draw.
struct Raster {
  const Texture* texture = nullptr;
  Rect texels;
  Vec2 bearing{0, 0};  // From the pen to a glyph's top left corner, y upward.
};

// Glyphs and pictures, rasterised on demand at the size at which they are shown. Small ones share the atlas; a large
// picture has a texture of its own, which goes when it is off the screen and memory is wanted.
class RasterCache {
 public:
  static constexpr int kShiftSteps = 4;

  explicit RasterCache(TextureFactory make_texture);

  // Earlier frames' draw lists must not be drawn after this.
  void BeginFrame();
  // When something found no room in this frame, starts a new atlas and answers true: the frame must be painted again.
  bool RecoverIfFull();

  // `shift` moves the glyph right, in steps of a pixel.
  Raster Glyph(Font font, char32_t code, float pixels, int shift);
  Raster Picture(std::string_view path, int width, int height);
  const Texture* AtlasTexture() const { return atlas_->texture(); }

 private:
  struct CachedPicture {
    Raster raster;
    std::unique_ptr<Texture> own_texture;
    long last_frame = 0;
  };

  Raster AddToAtlas(const Bitmap& bitmap);

  TextureFactory make_texture_;
  std::optional<TextureAtlas> atlas_;
  bool full_ = false;
  long frame_ = 0;
  long emptied_in_frame_ = -1;
  float own_texels_ = 0;
  std::unordered_map<std::uint64_t, Raster> glyphs_;
  std::map<std::tuple<int, int, std::string>, CachedPicture, std::less<>> pictures_;
  std::set<std::string, std::less<>> unreadable_;
};

}  // namespace dravok
