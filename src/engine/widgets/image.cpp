/*
 * Draws an image as a styled box and cuts it with half planes when it is only partly filled. The
 * setters store through Assign, which tells the node of a change, and return the image for
 * chaining. Paint then turns the stored fields into a box style and picks the cuts.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/changes.h"
#include "engine/render/painter.h"
#include "engine/render/visible.h"

namespace dravok {
namespace {

// What shows of `rect` when it is filled along a straight line.
HalfPlane StraightFill(const Rect& rect, FillMethod method, float fill) {
  // A half plane keeps the points whose product with the normal is at least the offset. For x from
  // 0 to 100 and a fill of 0.25, `rising.x` is 25 and `falling.x` 75: right to left keeps x >= 75,
  // left to right keeps -x >= -25.
  const Vec2 rising = Lerp(rect.min, rect.max, fill);
  const Vec2 falling = Lerp(rect.max, rect.min, fill);
  switch (method) {
    case FillMethod::kRightToLeft:
      return {{1, 0}, falling.x};
    case FillMethod::kBottomToTop:
      return {{0, -1}, -rising.y};
    case FillMethod::kTopToBottom:
      return {{0, 1}, falling.y};
    default:
      return {{-1, 0}, -rising.x};
  }
}

// The half turn that a clock's hand sweeps after it stands at `turns`.
HalfPlane HalfTurnFrom(float turns, Vec2 centre) {
  const float angle = turns * 360 / kDegreesPerRadian;
  // At 0 turns the normal is (1, 0), which keeps the right half; at a quarter turn it is (0, -1),
  // which keeps the lower half.
  const Vec2 normal(std::cos(angle), -std::sin(angle));
  return {normal, normal.x * centre.x + normal.y * centre.y};
}

}  // namespace

Image& Image::SetSprite(Sprite sprite) {
  Assign(sprite_, sprite);
  return *this;
}

Image& Image::SetCornerRadius(float radius) {
  Assign(corner_radius_, radius);
  return *this;
}

Image& Image::SetBorder(float width, Color color) {
  Assign(border_width_, width);
  Assign(border_color_, color);
  return *this;
}

Image& Image::SetOutline(float width) {
  Assign(outline_, width);
  return *this;
}

Image& Image::SetSoftness(float softness) {
  Assign(softness_, softness);
  return *this;
}

Image& Image::SetFill(float fill) {
  Assign(fill_, std::clamp(fill, 0.f, 1.f));
  return *this;
}

Image& Image::SetFillMethod(FillMethod method) {
  Assign(fill_method_, method);
  return *this;
}

void Image::Paint(Painter& painter, const Visible& visible) {
  if (fill_ <= 0) return;
  const Color color = GetColor();
  // The border's alpha is multiplied by the graphic's, so that fading the image fades its border
  // too.
  BoxStyle style{.color = color,
                 .picture = sprite_.path,
                 .radius = corner_radius_,
                 .border = border_width_,
                 .border_color = border_color_.WithAlpha(border_color_.a * color.a),
                 .softness = softness_};
  // An outline takes the place of the image's own border.
  if (outline_ > 0) {
    style.color = kClear;
    style.border = outline_;
    style.border_color = color;
  }

  const Rect& rect = visible.rect;
  painter.WithMaterial(rect, [&] {
    if (fill_ >= 1) return painter.Box(rect, style);
    if (fill_method_ != FillMethod::kClockwise)
      return painter.Box(rect, style, {StraightFill(rect, fill_method_, fill_)});
    // A wedge is convex only up to half a turn.
    const Vec2 centre = rect.Center();
    if (fill_ > 0.5f) painter.Box(rect, style, {HalfTurnFrom(0, centre)});
    // At 0.75 the first box covers the right half and this one the lower left quarter, where the
    // left and lower halves meet. At 0.25 it is the only box, and the right and upper halves leave
    // the upper right quarter.
    painter.Box(rect, style, {HalfTurnFrom(fill_ > 0.5f ? 0.5f : 0, centre), HalfTurnFrom(fill_ - 0.5f, centre)});
  });
}

}  // namespace dravok
