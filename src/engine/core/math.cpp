/*
 * Works out rectangle overlap and union, and the parts of the 2D transform too long for the
 * header: its inverse and the bounds of a transformed rectangle.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace dravok {

// Rectangles that lie apart give a result whose max is below its min, which Empty reports and
// Overlaps relies on.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Vec2 Transform2D::Unapply(Vec2 p) const {
  if (!Invertible()) return {0, 0};
  const Vec2 d = p - origin;
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  return Vec2(d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y) / determinant;
}

Rect Transform2D::Bounds(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // A 4 by 2 rectangle turned by 90 degrees has half (2, 1) and reach (1, 2), so its bounds are 2
  // by 4.
  const Vec2 reach{std::abs(x_axis.x * half.x) + std::abs(y_axis.x * half.y),
                   std::abs(x_axis.y * half.x) + std::abs(y_axis.y * half.y)};
  return {center - reach, center + reach};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace dravok
