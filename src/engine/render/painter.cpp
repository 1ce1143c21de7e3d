/*
 * Turns the visible graphics into a DrawList and repeats from the last list what has not changed.
 * PaintScene sets up the frame, and PaintGraphics walks the visibles: CopySettled copies runs of
 * them, and PaintGraphic paints the rest. PaintGraphic first stores scale, clip, opacity and
 * material in fields and then calls the graphic's own Paint, so Box, Glyphs and BeginEffect work
 * on the state of one graphic at a time. Shapes end in AddShape, which hands the list a textured
 * quad.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

#include "engine/app/screen.h"
#include "engine/render/material.h"
#include "engine/render/visible.h"
#include "engine/time/clock.h"
#include "engine/widgets/graphic.h"

namespace dravok {
namespace {

// How far glow, sway and glitch reach beyond a graphic, in canvas units.
constexpr float kEffectReach = 34;
// A box thinner than this many pixels keeps its thickness wherever it lies.
constexpr float kThin = 6;
// From here on characters are Chinese. The narrow ones before need finer placing than whole pixels.
constexpr char32_t kFirstWideCharacter = 0x2E80;

// Full red at half alpha gives a red and an alpha of 128; the added 0.5 rounds to the nearest
// step. The clamps keep the results within a byte.
Pixel Premultiply(Color color, float opacity) {
  const float alpha = std::clamp(color.a * opacity, 0.f, 1.f) * 255;
  const auto channel = [alpha](float value) { return std::uint8_t(std::clamp(value, 0.f, 1.f) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// Halves go the same way even when rounding errors put them a hair to either side.
Vec2 Round(Vec2 pixels) { return glm::floor(pixels + 0.505f); }

Vec4 AsArea(const Rect& rect) { return {rect.min, rect.max}; }

// Puts a box's edges on whole pixels.
void Snap(Vec2& centre, Vec2& size, bool keep_size) {
  // Rounding both edges lets neighbours meet, but the size may then change by a pixel with the
  // place. A thin box takes its rounded size instead: 2.4 wide around 10.3, its edges would round
  // to 9 and 12, yet it stays 2 wide. The floor of 1 keeps hairlines from vanishing.
  const Vec2 low = Round(centre - size / 2.f);
  const Vec2 high = Round(centre + size / 2.f);
  const Vec2 whole = glm::max(Round(size), 1.f);
  for (int axis = 0; axis < 2; ++axis) {
    size[axis] = keep_size || size[axis] < kThin ? whole[axis] : high[axis] - low[axis];
  }
  centre = low + size / 2.f;
}

// The normal goes through the inverse of the transform's linear part, so that a point passes the
// new test exactly when it passed the old one before the transform. With a scale of 2 and an
// origin at x = 10, the cut x >= 3 becomes 0.5x >= 8, which is x >= 16. The normal need not have
// unit length, as Cut uses only signs and ratios.
HalfPlane Transformed(const HalfPlane& cut, const Transform2D& transform) {
  const Transform2D linear{transform.x_axis, transform.y_axis};
  const Vec2 normal(glm::dot(cut.normal, linear.Unapply({1, 0})), glm::dot(cut.normal, linear.Unapply({0, 1})));
  return {normal, cut.offset + glm::dot(normal, transform.origin)};
}

}  // namespace

const DrawList& Painter::PaintScene(Mode mode) {
  const float unit = screen::PixelsPerUnit();
  // The canvas has y upwards and the screen has it downwards, hence the minus.
  canvas_to_screen_ = {{unit, 0}, {0, -unit}, screen::ToPixel({0, 0})};
  wants_another_frame_ = false;
  rasters_.BeginFrame(mode == Mode::kStill);
  const std::vector<Visible>& visibles = CollectVisible();
  const VisibleHistory history = LastVisibleHistory();

  const auto same = [](const Transform2D& a, const Transform2D& b) {
    return a.x_axis == b.x_axis && a.y_axis == b.y_axis && a.origin == b.origin;
  };
  // Copied vertices hold finished pixel positions and places in the atlas, so a new scale, screen
  // origin, mode or atlas rules out copying.
  const bool may_copy = painted_ && mode == painted_mode_ && same(canvas_to_screen_, painted_canvas_) &&
                        rasters_.Atlases() == painted_atlases_;
  // The same list as last time repeats all of itself.
  const Repeat whole{0, 0, static_cast<std::uint32_t>(visibles.size())};
  // Repeats are told against the walk before the latest. If that one was not painted, say because
  // a pick collected the visibles in between, they do not fit the last list, and everything is
  // painted.
  std::span<const Repeat> repeats;
  if (may_copy && history.walk == painted_walk_) {
    repeats = {&whole, 1};
  } else if (may_copy && history.last_walk == painted_walk_) {
    repeats = history.repeats;
  }
  // The two swaps belong together: the first indices in `last_graphics_` count within
  // `last_list_`.
  std::swap(list_, last_list_);
  std::swap(painted_graphics_, last_graphics_);
  do {
    // A copying round that meets a full raster cache stops early, and the frame is painted from
    // the start without copies. Further rounds do not copy either, since `last_list_` has already
    // given up its vertices.
    if (!PaintGraphics(visibles, repeats, mode)) PaintGraphics(visibles, {}, mode);
    repeats = {};
  } while (rasters_.RecoverIfFull());
  wants_another_frame_ |= rasters_.Unfinished();
  painted_ = true;
  painted_walk_ = history.walk;
  painted_mode_ = mode;
  painted_canvas_ = canvas_to_screen_;
  // Read after painting, which may itself have changed the atlases.
  painted_atlases_ = rasters_.Atlases();
  return list_;
}

// Writes one entry to `painted_graphics_` for each visible, in step with `i`, so that the next
// frame can find a graphic's indices by its place. Returns false when copying had to be given up
// and the list is of no use.
bool Painter::PaintGraphics(const std::vector<Visible>& visibles, std::span<const Repeat> repeats, Mode mode) {
  const Pixel background = Premultiply(screen::Background().WithAlpha(1), 1);
  if (repeats.empty()) {
    list_.Reset(screen::PixelSize(), background);
  } else {
    list_.Continue(screen::PixelSize(), background, last_list_);
  }
  painted_graphics_.clear();
  const Repeat* repeat = repeats.data();
  const Repeat* const no_more = repeat + repeats.size();
  // What was copied used its rasters without asking for them, and a new atlas keeps only those that were asked for.
  const auto gives_up = [&] { return !repeats.empty() && rasters_.Full(); };
  for (std::uint32_t i = 0; i < visibles.size() && !gives_up();) {
    while (repeat != no_more && repeat->at + repeat->count <= i) ++repeat;
    if (repeat != no_more && repeat->at <= i) {
      // With a repeat that puts 3 graphics from place 6 at place 4, i = 5 continues from 7 and may
      // copy up to 9. If 7 is settled and 8 is not, one is copied, and the next turn copies none
      // and paints.
      const std::uint32_t from = repeat->from + (i - repeat->at);
      const std::uint32_t copied = CopySettled(from, repeat->from + repeat->count) - from;
      i += copied;
      if (copied > 0) continue;
    }
    const long stand_ins = rasters_.StandIns();
    Painted& painted = painted_graphics_.emplace_back(Painted{static_cast<std::uint32_t>(list_.indices().size())});
    // Set beforehand because PaintGraphic returns early for a graphic that cannot be seen; such a
    // graphic counts as settled, with no indices.
    settled_ = true;
    PaintGraphic(visibles[i], mode);
    painted.settled = settled_ && rasters_.StandIns() == stand_ins;
    ++i;
  }
  // An end mark: a graphic's indices run up to the first index of the entry after it, and this
  // gives the last one its end.
  painted_graphics_.push_back({static_cast<std::uint32_t>(list_.indices().size())});
  return !gives_up();
}

std::uint32_t Painter::CopySettled(std::uint32_t from, std::uint32_t end) {
  const std::uint32_t first_index = last_graphics_[from].first_index;
  // May wrap around when the run moves to an earlier place, which unsigned sums undo: from 60 to
  // 48, an entry at 66 still lands on 54.
  const auto shift = static_cast<std::uint32_t>(list_.indices().size()) - first_index;
  std::uint32_t stop = from;
  for (; stop < end && last_graphics_[stop].settled; ++stop) {
    painted_graphics_.push_back({last_graphics_[stop].first_index + shift, true});
  }
  const std::span<const std::uint32_t> indices(last_list_.indices());
  // One texture is enough for the run, since a settled graphic has no material and draws from the
  // atlas alone. `stop` may be one past the last graphic, where the end mark stands.
  list_.AddCopy(rasters_.AtlasTexture(), indices.subspan(first_index, last_graphics_[stop].first_index - first_index));
  return stop;
}

void Painter::PaintGraphic(const Visible& visible, Mode mode) {
  Graphic& graphic = *visible.graphic;
  if (visible.opacity * graphic.GetColor().a <= 0 || visible.clip.Empty()) return;

  to_screen_ = canvas_to_screen_ * visible.transform;
  scale_ = {glm::length(to_screen_.x_axis), glm::length(to_screen_.y_axis)};
  const Rect clip = canvas_to_screen_.Bounds(visible.clip);
  clip_ = {Round(clip.min), Round(clip.max)};
  opacity_ = visible.opacity;
  material_ = graphic.GetMaterial();
  // A material whose values do nothing is dropped here, so that it costs no pass of its own.
  if (material_ && material_->Values() == EffectValues{}) material_ = nullptr;

  const float scale = std::max(scale_.x, scale_.y);
  const bool may_move = mode == Mode::kMoving && graphic.painted_scale_ > 0;
  const bool scaling = may_move && std::abs(scale - graphic.painted_scale_) > scale * 1e-5f;
  resizing_ = may_move && glm::distance(visible.rect.Size(), graphic.painted_size_) > 1e-2f;
  graphic.painted_scale_ = scale;
  graphic.painted_size_ = visible.rect.Size();
  // A graphic that changes scale or size is drawn with stretched rasters. The sizes stored above
  // let the next frame see that it came to rest and paint it at its exact size.
  wants_another_frame_ |= scaling || resizing_;
  settled_ = !scaling && !resizing_ && !graphic.GetMaterial();

  // Most tweens end at a scale of 1, so the raster that is stretched on the way is the one needed at the end.
  const float unit = canvas_to_screen_.x_axis.x;
  // While scaling, the raster steps by powers of two and never goes below the canvas scale: 0.7
  // times the unit uses 1, 3 times uses 4. So a tween needs few rasters.
  raster_scale_ = scaling ? unit * std::exp2(std::max(std::round(std::log2(scale / unit)), 0.f)) : scale;
  // Snapping needs axes that lie along the screen's. It is off during scaling, where edges would
  // jump from pixel to pixel.
  snapped_ = !scaling && std::abs(to_screen_.x_axis.y) + std::abs(to_screen_.y_axis.x) < scale * 1e-5f;
  graphic.Paint(*this, visible);
}

// Needs a material. Opens a pass for the graphic's layer, or returns false when none of it would
// show. What is drawn afterwards goes into that layer.
bool Painter::BeginEffect(const Rect& bounds) {
  const float unit = canvas_to_screen_.x_axis.x;
  const float reach = std::ceil(kEffectReach * unit);
  const Rect graphic = to_screen_.Bounds(bounds);
  // What lies further off the screen than the reach cannot spill back onto it, so the layer ends
  // there.
  const Rect layer = Rect{glm::floor(graphic.min) - reach, glm::ceil(graphic.max) + reach}.Intersection(
      {Vec2(-reach), screen::PixelSize() + reach});
  const Rect shown = layer.Intersection(clip_);
  if (shown.Empty() || graphic.Empty()) return false;

  const EffectValues values = material_->Values();
  wants_another_frame_ |= values.MovesWithTime();
  // An effect that stands still gets no time, so that its pass compares equal from frame to frame.
  const float seconds = values.MovesWithTime() ? static_cast<float>(clock::Now()) : 0;
  list_.BeginPass(Effect{values, AsArea(graphic), AsArea(layer), AsArea(shown), unit, opacity_, seconds});
  // The mask now acts through `shown`, and the opacity through the effect. Applying them to the
  // shapes as well would cut off what the effect spreads and fade the graphic twice.
  clip_ = layer;
  opacity_ = 1;
  return true;
}

void Painter::Box(const Rect& rect, const BoxStyle& style, std::initializer_list<HalfPlane> cuts) {
  if (rect.Empty()) return;
  Vec2 centre = to_screen_.Apply(rect.Center());
  Vec2 size = rect.Size() * scale_;
  const float scale = std::min(scale_.x, scale_.y);
  const float softness = std::max(style.softness * scale, 1.f);
  const Vec2 reach = glm::abs(to_screen_.x_axis * rect.Size().x) + glm::abs(to_screen_.y_axis * rect.Size().y);
  // Tested before a picture is asked for, so that a box outside the clip needs no raster. `reach`
  // is the full extent of the turned box along the screen's axes.
  if (!clip_.Overlaps({centre - reach / 2.f - softness, centre + reach / 2.f + softness})) return;

  const bool has_picture = !style.picture.empty();
  Raster raster{rasters_.AtlasTexture(), {TextureAtlas::kWhite, TextureAtlas::kWhite}};
  if (has_picture) raster = PictureFor(style.picture, snapped_ ? size : rect.Size() * raster_scale_);
  if (!raster.texture) return;
  // Comes after the picture was chosen by the unrounded size. Except for tiles, a picture keeps
  // its rounded size, the one its raster was asked for, so that texels fall on pixels.
  if (snapped_) Snap(centre, size, has_picture && !style.is_tile);
  // A stretched picture must not blend with the clear texels around it.
  if (has_picture && raster.texels.Size() != size) raster.texels = {raster.texels.min + 0.5f, raster.texels.max - 0.5f};

  float border = style.border * scale;
  if (snapped_ && border > 0) border = std::max(std::round(border), 1.f);
  const Vertex shape{.position = centre,
                     .half_size = size / 2.f,
                     .radius = std::min(style.radius * scale, std::min(size.x, size.y) / 2),
                     .border = border,
                     .softness = softness,
                     .color = Premultiply(style.color, opacity_),
                     .border_color = Premultiply(style.border_color, opacity_)};
  std::array<HalfPlane, 4> screen_cuts;
  std::size_t count = 0;
  // There is room for four cuts; `at` throws on a fifth.
  for (const HalfPlane& cut : cuts) screen_cuts.at(count++) = Transformed(cut, to_screen_);
  // Room for the edge to fade. A picture is stretched over it, so it gets only what a slanted edge needs.
  const float margin = !has_picture ? softness / 2 : snapped_ ? 0 : 0.5f;
  // The shape's lengths are already in pixels, so the axes are passed on as bare directions.
  AddShape(shape, to_screen_.x_axis / scale_.x, to_screen_.y_axis / scale_.y, margin, raster,
           std::span(screen_cuts).first(count));
}

void Painter::Glyphs(std::span<const TextLayout::Glyph> glyphs, Vec2 pen, Color color) {
  const bool on_pixels = snapped_ && to_screen_.x_axis.x > 0 && std::abs(scale_.x - scale_.y) < 1e-4f;
  // The row is snapped as a whole first, so that its glyphs keep their distances while it moves.
  const Vec2 start = on_pixels ? Round(to_screen_.Apply(pen)) : to_screen_.Apply(pen);
  // One raster pixel as a step on the screen: with a raster for scale 8 shown at scale 6, the step
  // is 0.75 pixels.
  const Vec2 right = to_screen_.x_axis / raster_scale_;
  const Vec2 up = to_screen_.y_axis / raster_scale_;
  const Pixel plain = Premultiply(color, opacity_);
  float travelled = 0;
  for (const TextLayout::Glyph& glyph : glyphs) {
    const float x = travelled * raster_scale_;
    // Added before the skips below, so that spaces and glyphs outside the clip still take up their
    // width.
    travelled += glyph.advance;
    const Vec2 near = start + right * x;
    const float reach = glyph.size * std::max(scale_.x, scale_.y) * 2;
    if (glyph.code <= U' ' || !Rect{clip_.min - reach, clip_.max + reach}.Contains(near)) continue;

    const bool wide = glyph.code >= kFirstWideCharacter;
    // At x = 10.6 a wide character goes to column 11. A narrow one goes to column 10 and asks for
    // a raster shifted by the remaining 0.6, cut down to a whole step.
    const float column = std::floor(wide ? x + 0.5f : x);
    const int shift = wide ? 0 : static_cast<int>((x - column) * RasterCache::kShiftSteps);
    const Raster raster = rasters_.Glyph(glyph.font, glyph.code, glyph.size * raster_scale_, shift);
    if (!raster.texture) continue;

    const Vec2 half = raster.texels.Size() / 2.f;
    // The raster has its own edge, so the shape's is put out of the way.
    const Vertex shape{
        .position = start + right * (column + raster.bearing.x + half.x) + up * (raster.bearing.y - half.y),
        .half_size = half,
        .softness = 1e-2f,
        .color = glyph.color ? Premultiply(*glyph.color, opacity_ * color.a) : plain};
    AddShape(shape, right, up, 0, raster);
  }
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  // The ends are canvas points: the graphic's own transform is not applied to them.
  from = canvas_to_screen_.Apply(from);
  to = canvas_to_screen_.Apply(to);
  const float length = glm::distance(from, to);
  // Ends that coincide draw nothing, and the division below needs a length.
  if (length <= 0) return;
  const float radius = width * canvas_to_screen_.x_axis.x / 2;
  const Vec2 along = (to - from) / length;
  // The radius is half the width, which makes the ends round and lets them reach past the points:
  // 30 pixels apart and 4 wide gives half sizes of 17 and 2.
  const Vertex shape{.position = (from + to) / 2.f,
                     .half_size = {length / 2 + radius, radius},
                     .radius = radius,
                     .color = Premultiply(color, opacity_)};
  AddShape(shape, along, {along.y, -along.x}, 0.5f,
           {rasters_.AtlasTexture(), {TextureAtlas::kWhite, TextureAtlas::kWhite}});
}

Raster Painter::PictureFor(std::string_view path, Vec2 size) {
  size = glm::clamp(Round(size), 1.f, 1e5f);
  // While a graphic changes size, sides go to the nearest power of two, as 300 by 140 to 256 by
  // 128, so that the same raster serves many frames.
  if (resizing_) size = glm::exp2(glm::round(glm::log2(size)));
  return rasters_.Picture(path, static_cast<int>(size.x), static_cast<int>(size.y));
}

void Painter::AddShape(const Vertex& shape, Vec2 right, Vec2 up, float margin, const Raster& raster,
                       std::span<const HalfPlane> cuts) {
  const Vec2 reach = shape.half_size + margin;
  const auto corner = [&](float x, float y, Vec2 texel) {
    Vertex vertex = shape;
    vertex.from_centre = {x, y};
    vertex.position += right * x + up * y;
    vertex.texel = texel;
    return vertex;
  };
  const auto [low, high] = raster.texels;
  // `up` points to the top of the shape, while texel rows count downwards, so the upper corners
  // take the low texel y.
  const std::array corners{corner(-reach.x, reach.y, low), corner(reach.x, reach.y, {high.x, low.y}),
                           corner(reach.x, -reach.y, high), corner(-reach.x, -reach.y, {low.x, high.y})};
  // CopySettled repeats a run with the atlas texture alone, so a shape with a texture of its own
  // keeps its graphic from being copied.
  settled_ &= raster.texture == rasters_.AtlasTexture();
  list_.AddQuad(raster.texture, corners, clip_, cuts);
}

}  // namespace dravok
