#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/fixed_point/fixed_types.h"

// Integer maths that gives the same results on every device. Divisions round to the nearest integer, halves away from
// zero. A zero divisor throws std::domain_error, and a result that does not fit its type std::overflow_error.
namespace dravok::IntMath {

inline constexpr int Rad2Deg = 57;

std::int64_t Divide(std::int64_t a, std::int64_t b);
int Divide(int a, int b);
// a * m / b
VInt2 Divide(VInt2 a, std::int64_t m, std::int64_t b);
VInt3 Divide(VInt3 a, std::int64_t m, std::int64_t b);
inline VInt2 Divide(VInt2 a, std::int64_t b) { return Divide(a, 1, b); }
inline VInt3 Divide(VInt3 a, std::int64_t b) { return Divide(a, 1, b); }

// Rounded down; 0 for a negative value.
std::uint64_t Sqrt64(std::uint64_t a);
inline std::uint32_t Sqrt32(std::uint32_t a) { return static_cast<std::uint32_t>(Sqrt64(a)); }
std::int64_t SqrtLong(std::int64_t a);
int Sqrt(std::int64_t a);

// Angles are in radians, and results in ten-thousandths.
struct SinCos {
  VFactor s;
  VFactor c;
};
VFactor sin(std::int64_t nom, std::int64_t den);
VFactor cos(std::int64_t nom, std::int64_t den);
inline SinCos sincos(std::int64_t nom, std::int64_t den) { return {sin(nom, den), cos(nom, den)}; }
inline SinCos sincos(VFactor angle) { return sincos(angle.nom, angle.den); }
// A cosine beyond -1 or 1 counts as that.
VFactor acos(std::int64_t nom, std::int64_t den);
// From -pi to pi; 0 at the origin.
VFactor atan2(int y, int x);

constexpr std::int64_t Clamp(std::int64_t a, std::int64_t min, std::int64_t max) {
  return a < min ? min : std::min(a, max);
}
constexpr std::int64_t Max(std::int64_t a, std::int64_t b) { return std::max(a, b); }

// The first rounds the step, the others the result, so they can differ at a half.
int Lerp(int a, int b, VFactor f);
int Lerp(int src, int dest, int nom, int den);
std::int64_t Lerp(std::int64_t src, std::int64_t dest, std::int64_t nom, std::int64_t den);

// Beware: true for 0, and for the least int, whose bits are those of a power of two.
constexpr bool IsPowerOfTwo(int x) { return (static_cast<unsigned>(x) & (static_cast<unsigned>(x) - 1)) == 0; }
// 0 for 0 and below.
int CeilPowerOfTwo(int x);

}  // namespace dravok::IntMath
