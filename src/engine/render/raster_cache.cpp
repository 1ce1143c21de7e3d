#include "engine/render/raster_cache.h"

#include <algorithm>
#include <utility>

#include "engine/backend/picture_files.h"
#include "engine/core/log.h"
#include "engine/text/font_face.h"

namespace dravok {
namespace {

constexpr int kFirstAtlasSide = 1024;
// Up to here a full atlas is doubled. Beyond, only when a single frame does not fit.
constexpr int kRoomyAtlasSide = 2048;
constexpr int kLargestSide = 4096;
constexpr int kLargestSharedPicture = 320;
constexpr float kOwnTexelBudget = 6e6f;
constexpr float kSizeSteps = 4;

Bitmap ToBitmap(const GlyphImage& image) {
  Bitmap bitmap(image.width, image.height);
  std::ranges::transform(image.coverage, bitmap.pixels.begin(), [](int coverage) {
    // Blending is not in linear light, which thins light strokes on a dark ground; this gives them their weight back.
    const auto value = static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 850);
    return Pixel{value, value, value, value};
  });
  return bitmap;
}

float AreaOf(const Raster& raster) { return raster.texels.Size().x * raster.texels.Size().y; }

}  // namespace

RasterCache::RasterCache(TextureFactory make_texture)
    : make_texture_(std::move(make_texture)), atlas_(std::in_place, make_texture_, kFirstAtlasSide) {}

void RasterCache::BeginFrame() {
  if (own_texels_ > kOwnTexelBudget) {
    std::erase_if(pictures_, [this](const auto& entry) {
      const CachedPicture& picture = entry.second;
      const bool unused = picture.own_texture && picture.last_frame < frame_;
      if (unused) own_texels_ -= AreaOf(picture.raster);
      return unused;
    });
  }
  ++frame_;
}

bool RasterCache::RecoverIfFull() {
  if (!std::exchange(full_, false)) return false;
  int side = atlas_->side();
  if (side < kRoomyAtlasSide || emptied_in_frame_ == frame_) side *= 2;
  if (side > kLargestSide) return false;
  emptied_in_frame_ = frame_;
  atlas_.emplace(make_texture_, side);
  glyphs_.clear();
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.own_texture; });
  return true;
}

Raster RasterCache::Glyph(Font font, char32_t code, float pixels, int shift) {
  const auto steps = static_cast<std::uint64_t>(std::min(pixels, kLargestSide / 2.f) * kSizeSteps + 0.5f);
  const std::uint64_t key = steps << 40 | std::uint64_t(font) << 36 | std::uint64_t(shift) << 32 | code;
  const auto [entry, is_new] = glyphs_.try_emplace(key);
  if (is_new) {
    const GlyphImage image = FontFace::Get(font).Rasterise(code, steps / kSizeSteps, float(shift) / kShiftSteps);
    if (!image.coverage.empty()) entry->second = AddToAtlas(ToBitmap(image));
    entry->second.bearing = Vec2(image.left, image.top);
  }
  return entry->second;
}

Raster RasterCache::Picture(std::string_view path, int width, int height) {
  width = std::clamp(width, 1, kLargestSide);
  height = std::clamp(height, 1, kLargestSide);
  auto entry = pictures_.find(std::tuple(width, height, path));
  if (entry == pictures_.end()) {
    if (unreadable_.contains(path)) return {};
    const std::optional<Bitmap> bitmap = ReadSvg(std::string(path) + ".svg", width, height);
    if (!bitmap) {
      LogError("cannot read the picture " + *unreadable_.emplace(path).first);
      return {};
    }
    entry = pictures_.try_emplace({width, height, std::string(path)}).first;
    CachedPicture& picture = entry->second;
    if (std::max(width, height) <= kLargestSharedPicture) {
      picture.raster = AddToAtlas(*bitmap);
    } else {
      picture.own_texture = make_texture_(width, height);
      picture.own_texture->Write(0, 0, *bitmap);
      picture.raster = {picture.own_texture.get(), {{0, 0}, Vec2(width, height)}};
      own_texels_ += AreaOf(picture.raster);
    }
  }
  entry->second.last_frame = frame_;
  return entry->second.raster;
}

Raster RasterCache::AddToAtlas(const Bitmap& bitmap) {
  if (const auto texels = atlas_->Add(bitmap)) return {atlas_->texture(), *texels};
  full_ = true;
  return {};
}

}  // namespace dravok
