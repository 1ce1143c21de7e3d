#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// Bezier points and turns.
namespace dravok::MathG {

// One term of a Bezier sum.
struct Formula {
  Vec3 point;
  int rank;     // The curve's degree.
  int index;    // The term's position.
  int PTValue;  // Its binomial coefficient.
  float t;

  Vec3 Caclu() const;
  // 1 for a power of 0 or less.
  static float Exponentiation(float num, int power);
};

Vec3 GetBezirePoint(float t, Vec3 start, Vec3 center, Vec3 end);
// A curve of any degree that `CacluPascalTriangle` can serve; the origin for no points.
Vec3 BezierCurve(float t, std::span<const Vec3> vecs);
// The row of `n` entries. Beyond 34 they do not fit an int, and it throws std::overflow_error.
std::vector<int> CacluPascalTriangle(int n);

// Turns `point` on the ground by the heading of `target`. Beware: it also scales it by that heading's z.
Vec3 MatrixTurn(Vec3 point, Vec3 target);

}  // namespace dravok::MathG
