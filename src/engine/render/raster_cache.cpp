/*
 * Answers each request for a glyph or picture from entries keyed by size, and rasterises on a
 * miss. `BeginFrame` comes first: it frees large pictures, advances the frame number and files
 * finished jobs; lookups then stamp what they hand out with that number. A bitmap that the atlas
 * refuses yields a raster without a texture and sets a flag, on which `RecoverIfFull` refills a
 * new atlas from what carries the current stamp.
 */
#include "engine/render/raster_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace dravok {
namespace {

constexpr int kFirstAtlasSide = 1024;
// Up to here a full atlas is doubled. Beyond, only when a single frame does not fit.
constexpr int kRoomyAtlasSide = 2048;
constexpr int kLargestSide = 4096;
constexpr int kLargestSharedPicture = 320;
constexpr float kOwnTexelBudget = 6e6f;
constexpr float kSizeSteps = 4;
// A picture of up to this many texels takes well under a millisecond.
constexpr float kQuickTexels = 96 * 96;
constexpr std::size_t kMostJobs = 3;
// Stretching a picture without edges costs it nothing.
constexpr int kSoftPictureSide = 256;

// Bare and full coverage stay as they are and the middle rises: 128 becomes 128 + 128 * 127 / 850
// = 147.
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

void RasterCache::BeginFrame(bool may_wait) {
  if (own_texels_ > kOwnTexelBudget) {
    for (auto& [path, source] : pictures_) {
      std::erase_if(source.sizes, [this](const auto& entry) {
        const CachedPicture& picture = entry.second;
        // The number has not advanced yet, so whatever the frame just ended has used stays, even
        // if that alone exceeds the budget.
        const bool unused = picture.own_texture && picture.last_frame < frame_;
        if (unused) own_texels_ -= AreaOf(picture.raster);
        return unused;
      });
    }
  }
  ++frame_;
  // The first frame follows no other, so its delay is not seen.
  may_wait_ = may_wait || frame_ == 1;
  unfinished_ = false;
  std::erase_if(jobs_, [this](Job& job) {
    // A zero wait merely polls. A frame that may wait skips the poll and blocks in `get` until the
    // job is done.
    if (!may_wait_ && job.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Store(*job.source, job.bitmap.get());
    return true;
  });
}

bool RasterCache::RecoverIfFull() {
  if (!std::exchange(full_, false)) return false;
  int side = atlas_->side();
  // A full atlas of 2048 is first replaced by one of the same side. If that fills up in the same
  // frame, the next has 4096; after that the call gives up and leaves the atlas in place.
  if (side < kRoomyAtlasSide || emptied_in_frame_ == frame_) side *= 2;
  if (side > kLargestSide) return false;
  emptied_in_frame_ = frame_;
  atlas_.emplace(make_texture_, side);
  ++atlases_;
  std::erase_if(glyphs_, [this](const auto& entry) { return entry.second.last_frame < frame_; });
  for (auto& [key, glyph] : glyphs_) AddToAtlas(glyph);
  for (auto& [path, source] : pictures_) {
    std::erase_if(source.sizes,
                  [this](const auto& entry) { return !entry.second.own_texture && entry.second.last_frame < frame_; });
    for (auto& [size, picture] : source.sizes) {
      if (!picture.own_texture) picture.raster = AddToAtlas(picture.shared_pixels);
    }
  }
  return true;
}

Raster RasterCache::Glyph(Font font, char32_t code, float pixels, int shift) {
  const auto steps = static_cast<std::uint64_t>(std::min(pixels, kLargestSide / 2.f) * kSizeSteps + 0.5f);
  // The code takes the low 32 bits, then shift and font four bits each, so both must stay below
  // 16. A size of 12.3 pixels gives 49 steps and is rasterised at 12.25.
  const std::uint64_t key = steps << 40 | std::uint64_t(font) << 36 | std::uint64_t(shift) << 32 | code;
  const auto [entry, is_new] = glyphs_.try_emplace(key);
  CachedGlyph& glyph = entry->second;
  if (is_new) {
    glyph.image = FontFace::Get(font).Rasterise(code, steps / kSizeSteps, float(shift) / kShiftSteps);
    AddToAtlas(glyph);
  }
  glyph.last_frame = frame_;
  return glyph.raster;
}

Raster RasterCache::Picture(std::string_view path, int width, int height) {
  PictureSource& source = SourceOf(path);
  if (!source.svg) return {};
  // Requests for a soft picture all map to one size, so resizing it starts no new rasterising. For
  // the others the clamp turns a side of zero into one.
  const Size size = source.svg->IsSoft()
                        ? Size(kSoftPictureSide, kSoftPictureSide)
                        : Size(std::clamp(width, 1, kLargestSide), std::clamp(height, 1, kLargestSide));
  CachedPicture* picture = nullptr;
  if (const auto found = source.sizes.find(size); found != source.sizes.end()) {
    picture = &found->second;
  } else if (may_wait_ || size.first * size.second <= kQuickTexels) {
    picture = &Store(source, source.svg->Rasterise(size.first, size.second));
  } else {
    StartJob(source, size);
    picture = &StandIn(source, size);
  }
  picture->last_frame = frame_;
  return picture->raster;
}

RasterCache::PictureSource& RasterCache::SourceOf(std::string_view path) {
  if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
  // An unreadable picture keeps its entry without an `svg`, so the file is tried and logged once.
  auto& [name, source] = *pictures_.try_emplace(std::string(path)).first;
  source.svg = Svg::Read(name + ".svg");
  if (!source.svg) LogError("cannot read the picture " + name);
  return source;
}

RasterCache::CachedPicture& RasterCache::Store(PictureSource& source, Bitmap bitmap) {
  CachedPicture& picture = source.sizes[{bitmap.width, bitmap.height}];
  picture.last_frame = frame_;
  if (std::max(bitmap.width, bitmap.height) <= kLargestSharedPicture) {
    picture.raster = AddToAtlas(bitmap);
    picture.shared_pixels = std::move(bitmap);
  } else {
    picture.own_texture = make_texture_(bitmap.width, bitmap.height);
    picture.own_texture->Write(0, 0, bitmap);
    picture.raster = {picture.own_texture.get(), {{0, 0}, Vec2(bitmap.width, bitmap.height)}};
    own_texels_ += AreaOf(picture.raster);
  }
  return picture;
}

void RasterCache::StartJob(PictureSource& source, Size size) {
  const auto same = [&](const Job& job) { return job.source == &source && job.size == size; };
  // One that finds no place is asked for again by the next frame.
  if (jobs_.size() >= kMostJobs || std::ranges::any_of(jobs_, same)) return;
  // The thread and the job hold pointers into the source. They stay valid because `pictures_`
  // never drops a source and a map does not move its elements.
  jobs_.push_back(
      {&source, size, std::async(std::launch::async, &Svg::Rasterise, &*source.svg, size.first, size.second)});
}

RasterCache::CachedPicture& RasterCache::StandIn(PictureSource& source, Size size) {
  unfinished_ = true;
  ++stand_ins_;
  // Sizes are ordered by width and then height, so the last is the widest one at hand.
  if (!source.sizes.empty()) return source.sizes.rbegin()->second;
  // Brings the area down to about 9216 texels with the proportions kept: 256 by 256 shrinks by
  // 0.375 to 96 by 96.
  const float shrink = std::sqrt(kQuickTexels / (size.first * size.second));
  const auto shrunk = [shrink](int side) { return std::max(static_cast<int>(side * shrink), 1); };
  return Store(source, source.svg->Rasterise(shrunk(size.first), shrunk(size.second)));
}

Raster RasterCache::AddToAtlas(const Bitmap& bitmap) {
  if (const auto texels = atlas_->Add(bitmap)) return {atlas_->texture(), *texels};
  full_ = true;
  return {};
}

void RasterCache::AddToAtlas(CachedGlyph& glyph) {
  if (!glyph.image.coverage.empty()) glyph.raster = AddToAtlas(ToBitmap(glyph.image));
  // Set last, since the assignment above replaces the whole raster, bearing included.
  glyph.raster.bearing = Vec2(glyph.image.left, glyph.image.top);
}

}  // namespace dravok
