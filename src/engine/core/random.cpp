#include "engine/core/random.h"

#include <random>

namespace dravok::random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = std::int64_t{max} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) {
  // 24 random bits over their largest value, so that both ends can come up.
  const float share = static_cast<float>(generator() >> 40) / static_cast<float>((1 << 24) - 1);
  return share == 1 ? max : min + (max - min) * share;
}

}  // namespace dravok::random
