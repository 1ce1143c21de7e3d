/*
 * Evaluates Bezier curves and a turn on the ground plane. `BezierCurve` takes its coefficients
 * from a row of Pascal's triangle and adds up one `Formula` per control point, while
 * `GetBezirePoint` writes the three-point case out.
 */
#include "framework/utils/math_g_geometry.h"

#include "framework/utils/wide_int.h"

namespace dravok::MathG {

Vec3 Formula::Caclu() const {
  return point * static_cast<float>(PTValue) * Exponentiation(1 - t, Narrow<int>(WideInt{rank} - index)) *
         Exponentiation(t, index);
}

float Formula::Exponentiation(float num, int power) {
  float product = 1;
  for (int i = 0; i < power; ++i) product *= num;
  return product;
}

Vec3 GetBezirePoint(float t, Vec3 start, Vec3 center, Vec3 end) {
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * center + t * t * end;
}

Vec3 BezierCurve(float t, std::span<const Vec3> vecs) {
  const int count = static_cast<int>(vecs.size());
  const std::vector<int> coefficients = CacluPascalTriangle(count);
  Vec3 sum(0, 0, 0);
  // The degree is one less than the number of points. Three points at t = 0.5 weigh 0.25, 0.5 and
  // 0.25.
  for (int i = 0; i < count; ++i) sum += Formula{vecs[i], count - 1, i, coefficients[i], t}.Caclu();
  return sum;
}

std::vector<int> CacluPascalTriangle(int n) {
  std::vector<int> row;
  for (int length = 0; length < n; ++length) {
    // Runs from right to left so that `row[i - 1]` still holds the previous row's value: 1 2 1
    // becomes 1 3 3, and the push completes 1 3 3 1.
    for (int i = length - 1; i > 0; --i) row[i] = Narrow<int>(WideInt{row[i]} + row[i - 1]);
    row.push_back(1);
  }
  return row;
}

Vec3 MatrixTurn(Vec3 point, Vec3 target) {
  const Vec3 heading(target.x, 0, target.z);
  const float length = Length(heading);
  // A target with almost no horizontal distance has no heading. The zero vector avoids dividing by
  // zero and makes the result the origin.
  const Vec3 n = length > 1e-5f ? heading / length : Vec3(0, 0, 0);
  return {(point.x * n.z - point.z * n.x) * n.z, 0, (point.x * n.x + point.z * n.z) * n.z};
}

}  // namespace dravok::MathG
