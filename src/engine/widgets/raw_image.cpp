/*
 * Draws the picture as a grid of tiles scaled so that the `uv` window fills the node's rectangle,
 * or a plain box without a picture.
 */
#include "engine/widgets/raw_image.h"

#include <cmath>

#include "engine/core/changes.h"
#include "engine/render/painter.h"
#include "engine/render/visible.h"

namespace dravok {
namespace {

constexpr float kMostTiles = 16384;

}  // namespace

RawImage& RawImage::SetSprite(Sprite sprite) {
  Assign(sprite_, sprite);
  return *this;
}

RawImage& RawImage::SetUv(Rect uv) {
  Assign(uv_.min, uv.min);
  Assign(uv_.max, uv.max);
  return *this;
}

void RawImage::Paint(Painter& painter, const Visible& visible) {
  const Rect& rect = visible.rect;
  const BoxStyle style{.color = GetColor(), .picture = sprite_.path, .is_tile = true};
  painter.WithMaterial(rect, [&] {
    if (!sprite_) return painter.Box(rect, style);
    // A window that starts inside a tile can touch more tiles than its size, hence the 1 added per
    // axis.
    if (uv_.Empty() || (uv_.Size().x + 1) * (uv_.Size().y + 1) > kMostTiles) return;

    const Vec2 tile = rect.Size() / uv_.Size();
    // For x from -0.25 to 1, `skipped` is 0.75 and `count` 2, so the first tile begins 0.75 tiles
    // left of the rectangle. The half planes below cut off what sticks out.
    const Vec2 skipped = uv_.min - Vec2(std::floor(uv_.min.x), std::floor(uv_.min.y));
    const Vec2 count = skipped + uv_.Size();
    for (float y = 0; y < count.y; ++y) {
      for (float x = 0; x < count.x; ++x) {
        const Vec2 index = Vec2(x, y) - skipped;
        painter.Box({rect.min + index * tile, rect.min + (index + 1.f) * tile}, style,
                    {{{1, 0}, rect.min.x}, {{-1, 0}, -rect.max.x}, {{0, 1}, rect.min.y}, {{0, -1}, -rect.max.y}});
      }
    }
  });
}

}  // namespace dravok
