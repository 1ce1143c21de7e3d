/*
 * Does integer and fixed-point arithmetic in which products of the arguments are formed in WideInt
 * and narrowed only at the end, so an intermediate value may exceed the result's type. Division,
 * interpolation, acos and atan2 share one rounding rule, RoundedQuotient. The trigonometric
 * functions turn their arguments into a table index and return the entry over the tables' common
 * factor.
 */
#include "framework/fixed_point/int_math.h"

#include <bit>

#include "framework/fixed_point/lookup_tables.h"
#include "framework/fixed_point/rounded_division.h"

namespace dravok::IntMath {
namespace {

constexpr int kScaledPi = 31416;

VFactor FromTable(int value) { return {value, SinCosLookupTable::FACTOR}; }

// Multiplies before dividing, so that rounding happens once: 5 * 3 / 2 gives 8, where dividing
// first would give 9.
int Scale(int value, std::int64_t m, std::int64_t b) { return RoundedQuotient<int>(WideInt{value} * m, b); }

}  // namespace

std::int64_t Divide(std::int64_t a, std::int64_t b) { return RoundedQuotient<std::int64_t>(a, b); }
int Divide(int a, int b) { return RoundedQuotient<int>(a, b); }
VInt2 Divide(VInt2 a, std::int64_t m, std::int64_t b) { return {Scale(a.x, m, b), Scale(a.y, m, b)}; }
VInt3 Divide(VInt3 a, std::int64_t m, std::int64_t b) { return {Scale(a.x, m, b), Scale(a.y, m, b), Scale(a.z, m, b)}; }

// Long-hand: each pair of the value's bits gives one bit of the root.
std::uint64_t Sqrt64(std::uint64_t a) {
  std::uint64_t root = 0;
  std::uint64_t rest = 0;
  for (int shift = 62; shift >= 0; shift -= 2) {
    rest = rest << 2 | (a >> shift & 3);
    // With r the root so far, setting the next bit costs (2r + 1)² - (2r)² = 4r + 1. For 10, the
    // last two steps compare rests 2 and 6 with trials 1 and 5, so the root is 3.
    const std::uint64_t trial = root << 2 | 1;
    root <<= 1;
    if (rest >= trial) {
      rest -= trial;
      root |= 1;
    }
  }
  return root;
}

std::int64_t SqrtLong(std::int64_t a) { return a <= 0 ? 0 : static_cast<std::int64_t>(Sqrt64(a)); }
int Sqrt(std::int64_t a) { return Narrow<int>(SqrtLong(a)); }

VFactor sin(std::int64_t nom, std::int64_t den) {
  return FromTable(SinCosLookupTable::sin_table()[SinCosLookupTable::getIndex(nom, den)]);
}

VFactor cos(std::int64_t nom, std::int64_t den) {
  return FromTable(SinCosLookupTable::cos_table()[SinCosLookupTable::getIndex(nom, den)]);
}

VFactor acos(std::int64_t nom, std::int64_t den) {
  using namespace AcosLookupTable;
  // Maps -1..1 to 0..1024: 1/2 gives 256 + 512 = 768. The index stays wide until it is clamped, so
  // a large ratio cannot wrap.
  const WideInt index = RoundedQuotient(WideInt{nom} * HALF_COUNT, den) + HALF_COUNT;
  return FromTable(table()[static_cast<int>(std::clamp<WideInt>(index, 0, COUNT))]);
}

VFactor atan2(int y, int x) {
  using namespace Atan2LookupTable;
  const WideInt longer = std::max(Abs(x), Abs(y));
  if (longer == 0) return FromTable(0);
  // Scales the longer side to 127, which keeps the direction and fits the table. For y = 1, x = -1
  // both cells are 127, the entry is 7854, and mirroring gives 31416 - 7854 = 23562.
  const auto cell = [longer](int v) { return RoundedQuotient<int>(Abs(v) * (DIM - 1), longer); };
  const int in_first_quadrant = table()[cell(y) * DIM + cell(x)];
  const int in_upper_half = x < 0 ? kScaledPi - in_first_quadrant : in_first_quadrant;
  return FromTable(y < 0 ? -in_upper_half : in_upper_half);
}

// From -1 to 0 by 1/2, the step 0.5 rounds to 1 and gives 0; the overloads below round -0.5 to -1.
int Lerp(int a, int b, VFactor f) { return Narrow<int>(a + RoundedQuotient((WideInt{b} - a) * f.nom, f.den)); }

int Lerp(int src, int dest, int nom, int den) {
  return Narrow<int>(Lerp(std::int64_t{src}, std::int64_t{dest}, std::int64_t{nom}, std::int64_t{den}));
}

std::int64_t Lerp(std::int64_t src, std::int64_t dest, std::int64_t nom, std::int64_t den) {
  // Even the wide type cannot hold every sum of two such products.
  WideInt sum = 0;
  if (__builtin_add_overflow(WideInt{src} * den, (WideInt{dest} - src) * nom, &sum)) {
    throw std::overflow_error("the interpolation does not fit its integer type");
  }
  return RoundedQuotient<std::int64_t>(sum, den);
}

int CeilPowerOfTwo(int x) { return x <= 0 ? 0 : Narrow<int>(std::bit_ceil(static_cast<unsigned>(x))); }

}  // namespace dravok::IntMath
