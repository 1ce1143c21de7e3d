#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/picture_files.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace dravok {

// A glyph or picture as pixels. Without a texture there is nothing to draw.
struct Raster {
  const Texture* texture = nullptr;
  Rect texels;
  Vec2 bearing{0, 0};  // From the pen to a glyph's top left corner, y upward.
};

// Glyphs and pictures, rasterised on demand at the size at which they are shown. Small ones share the atlas; a large
// picture has a texture of its own, which goes when it is off the screen and memory is wanted. A picture that would
// hold up the frame is rasterised on another thread, and a raster of another size stands in for it until then.
class RasterCache {
 public:
  static constexpr int kShiftSteps = 4;

  explicit RasterCache(TextureFactory make_texture);

  // Earlier frames' draw lists must not be drawn after this. A frame that `may_wait` gets no stand-ins.
  void BeginFrame(bool may_wait);
  // Whether something found no room in this frame.
  bool Full() const { return full_; }
  // When something found no room in this frame, starts a new atlas and answers true: the frame must be painted again.
  // It keeps what this frame used, and only that.
  bool RecoverIfFull();
  // Whether this frame has had a stand-in.
  bool Unfinished() const { return unfinished_; }
  // Counts the stand-ins handed out, and the atlases started: a raster is where it was while the latter stays.
  long StandIns() const { return stand_ins_; }
  long Atlases() const { return atlases_; }

  // `shift` moves the glyph right, in steps of a pixel.
  Raster Glyph(Font font, char32_t code, float pixels, int shift);
  Raster Picture(std::string_view path, int width, int height);
  const Texture* AtlasTexture() const { return atlas_->texture(); }

 private:
  using Size = std::pair<int, int>;

  // What lies in the atlas keeps its pixels, so that a new atlas costs only a copy.
  struct CachedGlyph {
    Raster raster;
    GlyphImage image;
    long last_frame = 0;
  };
  struct CachedPicture {
    Raster raster;
    Bitmap shared_pixels;
    std::unique_ptr<Texture> own_texture;
    long last_frame = 0;
  };
  struct PictureSource {
    std::optional<Svg> svg;  // Nothing when it cannot be read.
    std::map<Size, CachedPicture> sizes;
  };
  struct Job {
    PictureSource* source;
    Size size;
    std::future<Bitmap> bitmap;
  };

  PictureSource& SourceOf(std::string_view path);
  CachedPicture& Store(PictureSource& source, Bitmap bitmap);
  void StartJob(PictureSource& source, Size size);
  CachedPicture& StandIn(PictureSource& source, Size size);
  Raster AddToAtlas(const Bitmap& bitmap);
  void AddToAtlas(CachedGlyph& glyph);

  TextureFactory make_texture_;
  std::optional<TextureAtlas> atlas_;
  bool full_ = false;
  bool may_wait_ = true;
  bool unfinished_ = false;
  long frame_ = 0;
  long emptied_in_frame_ = -1;
  long stand_ins_ = 0;
  long atlases_ = 1;
  float own_texels_ = 0;
  std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
  std::map<std::string, PictureSource, std::less<>> pictures_;
  // After the pictures, which they read until they end.
  std::vector<Job> jobs_;
};

}  // namespace dravok
