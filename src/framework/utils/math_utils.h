#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

// Random draws and range tests. A draw from nothing throws std::out_of_range.
namespace dravok::MathUtils {

template <std::ranges::sized_range Array>
std::ranges::range_value_t<Array> RandomInArray(const Array& array) {
  if (std::ranges::empty(array)) throw std::out_of_range("there is nothing to draw from");
  return *std::next(std::begin(array), random::Range(0, static_cast<int>(std::size(array))));
}

template <class T>
T RandomInList(const std::vector<T>& list) {
  return RandomInArray(list);
}

// An index, as likely as its share of the weights; the last one when they add up to 0.
int RandomByWeight(const std::vector<int>& weights);

// Shuffles in place. Beware: not every order is equally likely.
void RandomSortArray(std::ranges::random_access_range auto& array) {
  const auto first = std::begin(array);
  const int count = static_cast<int>(std::size(array));
  for (int i = 0; i < count; ++i) std::iter_swap(first + i, first + random::Range(0, count));
}

template <class T>
void RandomSortList(std::vector<T>& list) {
  RandomSortArray(list);
}

// From `v` up to, not including, `v + c`.
int RandomCeilingRT(int v, int c);
// `v`, off by up to the share `perc` of itself, and rounded.
int RandomFRT(float v, float perc);

// To the nearest, halves to even. Throws std::overflow_error when that is no int.
int RoundToInt(float value);

constexpr bool ValueInRange(float v, float min, float max) { return min <= v && v <= max; }
constexpr bool ValueInRangeCenter(float v, float center, float p) { return ValueInRange(v, center - p, center + p); }

// From 9999 on, in thousands to one decimal, with a K in a colour tag.
std::string GetHugeValueNum(int value);

}  // namespace dravok::MathUtils
