/*
 * Draws a line as separate segments between neighbouring points, taking no account of the node's
 * rectangle.
 */
#include "engine/widgets/line_renderer.h"

#include "engine/core/changes.h"
#include "engine/render/painter.h"
#include "engine/render/visible.h"

namespace dravok {

LineRenderer& LineRenderer::SetPoints(std::vector<Vec3> points) {
  Assign(points_, points);
  return *this;
}

LineRenderer& LineRenderer::SetWidth(float width) {
  Assign(width_, width);
  return *this;
}

void LineRenderer::Paint(Painter& painter, const Visible& /*visible*/) {
  // Starting at 1 gives each segment a predecessor; fewer than two points draw nothing.
  for (std::size_t i = 1; i < points_.size(); ++i) {
    painter.Line(Vec2(points_[i - 1]), Vec2(points_[i]), width_, GetColor());
  }
}

}  // namespace dravok
