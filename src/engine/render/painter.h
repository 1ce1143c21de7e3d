#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"
#include "engine/render/visible.h"
#include "engine/text/text_layout.h"

namespace dravok {

class Material;

// Lengths are in the node's own units.
struct BoxStyle {
  Color color = kWhite;
  std::string_view picture;
  float radius = 0;
  float border = 0;
  Color border_color = kClear;
  float softness = 0;
  // Must meet its neighbours without a seam, even at the cost of some sharpness.
  bool is_tile = false;
};

// Turns the scene into a draw list. Each graphic is asked to paint itself in its own plane, and the painter puts that
// on the screen's pixels: what stands upright and keeps its size is snapped to them and rasterised at exactly that
// size; what is growing or shrinking stretches a raster that it already has.
//
// A graphic that the walk found unchanged since the last picture (see `LastVisibleHistory`) is not painted again:
// the new picture keeps that one's vertices and draws them again, if the graphic was settled there. It was if it had no
// material, was neither growing nor shrinking, and drew only from the atlas, none of it a stand-in; and the mode, the
// screen and the atlas are still those of then.
class Painter {
 public:
  enum class Mode {
    kMoving,  // One of a run of frames.
    kStill,   // A single picture, in which everything is sharp.
  };

  explicit Painter(TextureFactory make_texture) : rasters_(std::move(make_texture)) {}

  // The list holds until the next call.
  const DrawList& PaintScene(Mode mode);
  // Whether the next frame would differ even if the scene does not: an effect moves, or something is yet to sharpen.
  bool WantsAnotherFrame() const { return wants_another_frame_; }
  // Makes the next picture paint every graphic afresh.
  void Forget() { painted_ = false; }

  // --- For `Graphic::Paint`

  // Only what lies within all of `cuts`, at most four, is drawn.
  void Box(const Rect& rect, const BoxStyle& style, std::initializer_list<HalfPlane> cuts = {});
  // A row of glyphs from `pen` on its baseline.
  void Glyphs(std::span<const TextLayout::Glyph> glyphs, Vec2 pen, Color color);
  // Between two points of the canvas.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  // Shows what `paint` draws within `bounds` through the graphic's material.
  template <class Paint>
  void WithMaterial(const Rect& bounds, Paint paint) {
    if (!material_) return paint();
    if (!BeginEffect(bounds)) return;
    paint();
    list_.BeginPass(std::nullopt);
  }

 private:
  // Where a graphic's indices begin, and whether they may be copied into the next picture.
  struct Painted {
    std::uint32_t first_index = 0;
    bool settled = false;
  };

  // Gives up, answering false, when the atlas is full while it copies.
  bool PaintGraphics(const std::vector<Visible>& visibles, std::span<const Repeat> repeats, Mode mode);
  void PaintGraphic(const Visible& visible, Mode mode);
  // Copies the settled ones of the last picture's graphics from `from` on, as far as `end`; answers where it stopped.
  std::uint32_t CopySettled(std::uint32_t from, std::uint32_t end);
  // False when nothing of the graphic would show.
  bool BeginEffect(const Rect& bounds);
  Raster PictureFor(std::string_view path, Vec2 size);
  // `shape` gives the centre, the half size and the look; `right` and `up` are the shape's axes on the screen.
  void AddShape(const Vertex& shape, Vec2 right, Vec2 up, float margin, const Raster& raster,
                std::span<const HalfPlane> cuts = {});

  RasterCache rasters_;
  DrawList list_;
  bool wants_another_frame_ = false;
  Transform2D canvas_to_screen_;

  // Of each graphic of this picture and the last, with one more for the end.
  std::vector<Painted> painted_graphics_, last_graphics_;
  DrawList last_list_;
  // What the last picture was made with.
  bool painted_ = false;
  std::uint64_t painted_walk_ = 0;
  Mode painted_mode_ = Mode::kMoving;
  Transform2D painted_canvas_;
  long painted_atlases_ = 0;
  // Of the graphic being painted.
  bool settled_ = true;

  // The graphic that is being painted.
  Transform2D to_screen_;
  Vec2 scale_{1, 1};  // Pixels in a unit along each of its axes.
  float raster_scale_ = 1;
  bool resizing_ = false;
  bool snapped_ = true;
  Rect clip_;
  float opacity_ = 1;
  const Material* material_ = nullptr;
};

}  // namespace dravok
