/*
 * Draws weighted and spread integers and shortens big numbers; a sum that fits no int throws
 * instead of wrapping.
 */
#include "framework/utils/math_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

#include "framework/utils/wide_int.h"

namespace dravok::MathUtils {

int RandomByWeight(const std::vector<int>& weights) {
  if (weights.empty()) throw std::out_of_range("there is nothing to draw from");
  WideInt rest = random::Range(0, Narrow<int>(std::accumulate(weights.begin(), weights.end(), WideInt{0})));
  const int last = static_cast<int>(weights.size()) - 1;
  for (int index = 0; index < last; ++index) {
    // With weights 2 and 3 the draw is 0 to 4: 0 and 1 turn negative at index 0, the rest fall to
    // index 1.
    rest -= weights[index];
    if (rest < 0) return index;
  }
  return last;
}

int RandomCeilingRT(int v, int c) { return Narrow<int>(WideInt{v} + random::Range(0, c)); }

int RandomFRT(float v, float perc) { return RoundToInt((1 + random::Range(-perc, perc)) * v); }

int RoundToInt(float value) {
  // Written as a negation so that NaN fails too.
  if (!(value >= -0x1p31f && value < 0x1p31f)) throw std::overflow_error(fmt::format("{} is no int", value));
  return static_cast<int>(std::nearbyint(value));
}

std::string GetHugeValueNum(int value) {
  if (value < 9999) return std::to_string(value);
  // The integer division cuts: 12399 gives 123, then 12.3.
  return fmt::format("{}<color=FFE700>K</color>", value / 100 / 10.0);
}

}  // namespace dravok::MathUtils
