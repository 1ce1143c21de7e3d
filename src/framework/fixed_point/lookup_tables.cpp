/*
 * Builds the sine, cosine, atan2 and acos tables through one helper, Tabulate, which scales and
 * rounds a function's value for each index. Each accessor keeps its table in a local static, so it
 * is filled once and the returned reference stays valid.
 */
#include "framework/fixed_point/lookup_tables.h"

#include <cmath>
#include <numbers>

#include "framework/utils/wide_int.h"

namespace dravok {
namespace {

constexpr double kRadiansPerStep = 2 * std::numbers::pi / SinCosLookupTable::COUNT;
constexpr int kScaledTurn = 62832;

template <int kSize>
std::array<int, kSize> Tabulate(double (*value)(int index)) {
  std::array<int, kSize> table{};
  // Rounded, not cut off: acos(0) = 1.570796 is stored as 15708.
  for (int i = 0; i < kSize; ++i) table[i] = static_cast<int>(std::lround(value(i) * SinCosLookupTable::FACTOR));
  return table;
}

}  // namespace

const std::array<int, SinCosLookupTable::COUNT>& SinCosLookupTable::sin_table() {
  static const auto values = Tabulate<COUNT>([](int i) { return std::sin(i * kRadiansPerStep); });
  return values;
}

const std::array<int, SinCosLookupTable::COUNT>& SinCosLookupTable::cos_table() {
  static const auto values = Tabulate<COUNT>([](int i) { return std::cos(i * kRadiansPerStep); });
  return values;
}

int SinCosLookupTable::getIndex(std::int64_t nom, std::int64_t den) {
  // The scale in NOM_MUL cancels that of kScaledTurn. For 15708 / 10000 the step is 1024, a
  // quarter turn; for its negative, -1024 & MASK is 3072, so negative angles and further turns
  // also stay within the table.
  return static_cast<int>((WideInt{nom} * NOM_MUL / (NonZero(den) * kScaledTurn)) & MASK);
}

const std::array<int, Atan2LookupTable::COUNT>& Atan2LookupTable::table() {
  static const auto values = Tabulate<COUNT>([](int i) { return std::atan2(i / DIM, i % DIM); });
  return values;
}

const std::array<int, AcosLookupTable::COUNT + 1>& AcosLookupTable::table() {
  // The extra entry gives both ends a place: index 0 holds 31416, 512 holds 15708 and 1024 holds
  // 0.
  static const auto values = Tabulate<COUNT + 1>([](int i) { return std::acos(1.0 * (i - HALF_COUNT) / HALF_COUNT); });
  return values;
}

}  // namespace dravok
