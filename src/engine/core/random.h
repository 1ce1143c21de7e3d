#pragma once

#include <cstdint>

// The one source of chance, so that a seed fixes a whole game.
namespace dravok::random {

void Seed(std::uint64_t seed);
// From `min` up to, not including, `max`; `min` when the range is empty.
int Range(int min, int max);
// From `min` to `max`, both included.
float Range(float min, float max);

}  // namespace dravok::random
