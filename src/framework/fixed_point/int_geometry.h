#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/fixed_point/fixed_types.h"

// Frames, segments and polygons in integers. A segment is its start and the vector to its end. A result that does not
// fit its type throws std::overflow_error.
namespace dravok::IntMath {

inline constexpr VInt3 kUnscaled{VInt3::Precision, VInt3::Precision, VInt3::Precision};

// A point of the frame with these axes and the origin `trans`, in the frame's parent. Axes and scale are thousandths.
VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans, VInt3 scale = kUnscaled);
// The same for an upright frame whose z axis is `forward`.
VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans, VInt3 scale = kUnscaled);

// The line a x + b y + c = 0.
struct GeneralLine {
  std::int64_t a;
  std::int64_t b;
  std::int64_t c;
};
GeneralLine SegvecToLinegen(VInt2 segSrc, VInt2 segVec);

// Only for a point that lies on the segment's line.
bool IsPointOnSegment(VInt2 segSrc, VInt2 segVec, std::int64_t x, std::int64_t y);

struct SegmentCrossing {
  bool on_both = false;
  // Where the two lines cross, even beyond the segments; zero for parallel ones.
  VInt2 interPoint;
};
SegmentCrossing IntersectSegment(VInt2 seg1Src, VInt2 seg1Vec, VInt2 seg2Src, VInt2 seg2Vec);

// By the even-odd rule.
bool PointInPolygon(VInt2 pnt, std::span<const VInt2> plg);

struct PolygonCrossing {
  VInt2 nearPoint;
  // The rest of the segment, projected on the edge that it met: how a mover slides along a wall.
  VInt2 projectVec;
};
// Where the segment first meets an edge, if it does.
std::optional<PolygonCrossing> SegIntersectPlg(VInt2 segSrc, VInt2 segVec, std::span<const VInt2> plg);

}  // namespace dravok::IntMath
