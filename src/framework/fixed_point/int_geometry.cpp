/*
 * Does geometry on integer points: it moves points between frames, crosses segments and tests
 * polygons. Products are taken in WideInt and brought back to a narrower type at the end, so
 * results are rounded to whole units. SegIntersectPlg runs IntersectSegment on each edge, which in
 * turn builds on SegvecToLinegen and LiesAlong.
 */
#include "framework/fixed_point/int_geometry.h"

#include <algorithm>
#include <climits>

#include "framework/fixed_point/rounded_division.h"

namespace dravok::IntMath {
namespace {

struct WideVector {
  WideVector(WideInt x, WideInt y) : x(x), y(y) {}
  WideVector(VInt2 v) : x(v.x), y(v.y) {}

  WideInt x;
  WideInt y;
};

WideVector Between(WideVector from, WideVector to) { return {to.x - from.x, to.y - from.y}; }
WideInt Dot(WideVector a, WideVector b) { return a.x * b.x + a.y * b.y; }
WideInt Cross(WideVector a, WideVector b) { return a.x * b.y - a.y * b.x; }

// Compares only direction and length, so the offset must already be on the segment's line, give or
// take rounding: offset (3, 4) passes for segment (10, 0).
bool LiesAlong(WideVector offset, WideVector segment) {
  // Ruled out first, since the square of a far point's distance would overflow.
  if (Abs(offset.x) + Abs(offset.y) > 2 * (Abs(segment.x) + Abs(segment.y))) return false;
  return Dot(offset, segment) >= 0 && Dot(offset, offset) <= Dot(segment, segment);
}

int Saturate(WideInt value) { return static_cast<int>(std::clamp<WideInt>(value, INT_MIN, INT_MAX)); }

}  // namespace

VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans, VInt3 scale) {
  const auto along = [&](int VInt3::*axis) {
    // Point, scale and axis are each in thousandths, so their product has two factors of 1000 too
    // many: 2000 * 1000 * 1000 / 1000000 gives 2000.
    const WideInt dot = WideInt{point.x} * scale.x * (axis_x.*axis) + WideInt{point.y} * scale.y * (axis_y.*axis) +
                        WideInt{point.z} * scale.z * (axis_z.*axis);
    return Narrow<int>(RoundedQuotient(dot, VInt3::Precision * VInt3::Precision) + trans.*axis);
  };
  return {along(&VInt3::x), along(&VInt3::y), along(&VInt3::z)};
}

VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans, VInt3 scale) {
  const VInt3 up{0, VInt3::Precision, 0};
  // Forward (0, 0, 1000) gives the x axis (1000, 0, 0). The negation is done wide because -INT_MIN
  // does not fit an int.
  const VInt3 up_cross_forward{forward.z, 0, Narrow<int>(-WideInt{forward.x})};
  return Transform(point, up_cross_forward, up, forward, trans, scale);
}

GeneralLine SegvecToLinegen(VInt2 segSrc, VInt2 segVec) {
  // The coefficients of a*x + b*y + c = 0: source (0, 2) with vector (3, 0) gives 0, -3 and 6,
  // hence y = 2.
  return {segVec.y, -std::int64_t{segVec.x}, Narrow<std::int64_t>(Cross(segVec, segSrc))};
}

bool IsPointOnSegment(VInt2 segSrc, VInt2 segVec, std::int64_t x, std::int64_t y) {
  return LiesAlong(Between(segSrc, {x, y}), segVec);
}

SegmentCrossing IntersectSegment(VInt2 seg1Src, VInt2 seg1Vec, VInt2 seg2Src, VInt2 seg2Vec) {
  const WideInt determinant = Cross(seg1Vec, seg2Vec);
  // Parallel segments, even overlapping ones, and those of zero length leave here, before the
  // division by the determinant.
  if (determinant == 0) return {};
  const GeneralLine first = SegvecToLinegen(seg1Src, seg1Vec);
  const GeneralLine second = SegvecToLinegen(seg2Src, seg2Vec);
  const WideVector point(RoundedQuotient(Cross({first.b, first.c}, {second.b, second.c}), determinant),
                         RoundedQuotient(Cross({first.c, first.a}, {second.c, second.a}), determinant));
  // Lines that are nearly parallel can cross further away than an int reaches.
  return {LiesAlong(Between(seg1Src, point), seg1Vec) && LiesAlong(Between(seg2Src, point), seg2Vec),
          {Saturate(point.x), Saturate(point.y)}};
}

bool PointInPolygon(VInt2 pnt, std::span<const VInt2> plg) {
  if (plg.size() < 3) return false;
  bool inside = false;
  VInt2 previous = plg.back();
  for (const VInt2 vertex : plg) {
    // A vertex level with the point counts as below it, so a ray to the right through a shared
    // vertex is not counted twice, and level edges are skipped.
    if ((previous.y <= pnt.y) != (vertex.y <= pnt.y)) {
      const WideInt side = Cross(Between(previous, vertex), Between(previous, pnt));
      if (vertex.y > previous.y ? side > 0 : side < 0) inside = !inside;
    }
    previous = vertex;
  }
  return inside;
}

std::optional<PolygonCrossing> SegIntersectPlg(VInt2 segSrc, VInt2 segVec, std::span<const VInt2> plg) {
  std::optional<PolygonCrossing> nearest;
  WideInt least_distance = 0;
  for (std::size_t i = 0; i < plg.size(); ++i) {
    const WideVector edge = Between(plg[i], plg[(i + 1) % plg.size()]);
    const auto [on_both, point] = IntersectSegment(segSrc, segVec, plg[i], {Narrow<int>(edge.x), Narrow<int>(edge.y)});
    const WideVector travelled = Between(segSrc, point);
    const WideInt distance = Dot(travelled, travelled);
    // On equal distances the earlier edge stays.
    if (!on_both || (nearest && distance >= least_distance)) continue;

    least_distance = distance;
    // Projects what is left of the segment after the crossing onto the edge: a remainder of (2, 2)
    // on edge (0, 10) makes this 20 and the projection (0, 2).
    const WideInt along = Dot(Between(travelled, segVec), edge);
    const auto project = [&](WideInt part) { return RoundedQuotient<int>(part * along, Dot(edge, edge)); };
    nearest = PolygonCrossing{point, {project(edge.x), project(edge.y)}};
  }
  return nearest;
}

}  // namespace dravok::IntMath
