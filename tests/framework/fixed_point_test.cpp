/*
 * Pins down integer arithmetic, where an angle or a ratio is a numerator over a denominator, and
 * the plane and space geometry built on it. Most cases sit where rounding, wrapping or the limits
 * of the integer types decide the result.
 */
#include <gtest/gtest.h>

#include "framework/fixed_point/int_geometry.h"
#include "framework/fixed_point/int_math.h"
#include "framework/fixed_point/lookup_tables.h"

namespace dravok::IntMath {
namespace {

TEST(FixedPoint, KnownValues) {
  using SinCosLookupTable::getIndex;
  // One radian is 651.9 steps of a table with 4096 to the turn and is cut to 651; minus one wraps
  // to 4096 - 651 = 3445. Sqrt rounds down and gives 0 for a negative. Divide rounds halves away
  // from zero: 3.5 becomes 4 and -3.5 becomes -4. The angles come back in ten-thousandths, so
  // 31416 is half a turn. The two Lerp overloads differ on the exact value 7.5: one gives 7, the
  // other 8.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{getIndex(0, 1), 0},
                                                         {getIndex(31416, 10000), 2048},
                                                         {getIndex(1, 1), 651},
                                                         {getIndex(-1, 1), 3445},
                                                         {getIndex(62832, 10000), 0},
                                                         {Sqrt(16384), 128},
                                                         {Sqrt(16383), 127},
                                                         {Sqrt(-5), 0},
                                                         {Sqrt(1LL << 32), 65536},
                                                         {Sqrt64(UINT64_MAX), UINT32_MAX},
                                                         {Divide(7, 2), 4},
                                                         {Divide(-7, 2), -4},
                                                         {Divide(5, 10), 1},
                                                         {Divide(4, -3), -1},
                                                         {atan2(0, -1).nom, 31416},
                                                         {atan2(1, 1).nom, 7854},
                                                         {atan2(INT32_MIN, INT32_MIN).nom, -23562},
                                                         {atan2(0, 0).nom, 0},
                                                         {acos(-1, 1).nom, 31416},
                                                         {acos(2, 1).nom, 0},
                                                         {sin(15708, 10000).nom, 10000},
                                                         {cos(31416, 10000).nom, -10000},
                                                         {CeilPowerOfTwo(17), 32},
                                                         {CeilPowerOfTwo(16), 16},
                                                         {IsPowerOfTwo(0), true},
                                                         {IsPowerOfTwo(6), false},
                                                         {IsPowerOfTwo(INT32_MIN), true},
                                                         {Lerp(10, 5, {1, 2}), 7},
                                                         {Lerp(10, 5, 1, 2), 8}};
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
  EXPECT_THROW(Divide(1, 0), std::domain_error);
  EXPECT_THROW(sin(1, 0), std::domain_error);
  // The quotient, 2147483648, is one more than 32 signed bits can hold.
  EXPECT_THROW(Divide(INT32_MIN, -1), std::overflow_error);
}

TEST(FixedPoint, Geometry) {
  // The direction has length 1000 for one unit. The point's z of 3 goes along it to x, its x of 1
  // turns into -1 on z, and y stays: (3, 2, -1) plus the offset of 10 each.
  EXPECT_EQ(Transform({1, 2, 3}, {1000, 0, 0}, {10, 10, 10}), (VInt3{13, 12, 9}));
  const std::vector<VInt2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(PointInPolygon({5, 5}, square));
  EXPECT_FALSE(PointInPolygon({-5, 5}, square));
  // The second argument is a vector, not an end point: the segment runs from (-10, 2) to (20, 8).
  // It meets the edge x = 0 at y = 4 and the edge x = 10 at y = 6, and the crossing nearer its
  // start is reported.
  const PolygonCrossing crossing = SegIntersectPlg({-10, 2}, {30, 6}, square).value();
  EXPECT_EQ(crossing.nearPoint, (VInt2{0, 4}));
  EXPECT_EQ(crossing.projectVec, (VInt2{0, 4}));
  // This one ends at (-1, 2), just short of the square.
  EXPECT_FALSE(SegIntersectPlg({-10, 2}, {9, 0}, square));
}

}  // namespace
}  // namespace dravok::IntMath
