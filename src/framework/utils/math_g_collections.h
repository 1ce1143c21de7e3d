#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <numeric>
#include <vector>

#include "engine/core/node.h"
#include "framework/utils/wide_int.h"

namespace dravok {

// Something that can be reset in place.
class IClearbale {
 public:
  virtual ~IClearbale() = default;

  virtual void Clear() = 0;
};

// Helpers for lists and maps. A map may be a standard one or a message's map field. A sum that does not fit an int
// throws std::overflow_error.
namespace MathG {

constexpr bool IsValueBetween(int value, std::array<int, 2> limits) { return limits[0] <= value && value <= limits[1]; }

// Whether the two have an element in common.
bool Catch(const auto& list, const auto& check) { return std::ranges::find_first_of(list, check) != std::end(list); }

// 0 for a key that is absent.
int GetValue(const auto& values, int index) {
  const auto found = values.find(index);
  return found == values.end() ? 0 : found->second;
}
int TryGetValue(const auto& p, int t) { return GetValue(p, t); }

// The largest key from 0 to `max`, or `max` itself if it is a key; otherwise 0.
int GetMaxKey(const auto& dic, int max) {
  if (dic.contains(max)) return max;
  int largest = 0;
  for (const auto& [key, value] : dic) {
    if (key <= max) largest = std::max(largest, key);
  }
  return largest;
}

// Adds `value` to what the key holds, or with `isCover` replaces that.
template <class Map>
void TryAddValue(Map& dic, const typename Map::key_type& id, int value, bool isCover = false) {
  int& held = dic[id];
  held = isCover ? value : Narrow<int>(WideInt{held} + value);
}

// Adds every entry of `target` into `dic`.
template <class Map>
Map& Combine(Map& dic, const Map& target) {
  Map sums = dic;
  for (const auto& [key, value] : target) TryAddValue(sums, key, value);
  return dic = std::move(sums);
}
template <class Map>
void TryAddDictionary(Map& data, const Map& dic) {
  Combine(data, dic);
}

template <class Map>
Map Negative(Map dic) {
  for (auto& [key, value] : dic) value = Narrow<int>(-WideInt{value});
  return dic;
}

template <class Map>
std::vector<typename Map::mapped_type> ToValueList(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}

// Despite its name, the sum.
int Sub(const auto& list) { return Narrow<int>(std::accumulate(std::begin(list), std::end(list), WideInt{0})); }

template <class T>
void TryAdd(std::vector<T>& list, const T& t) {
  if (std::ranges::find(list, t) == list.end()) list.push_back(t);
}

// Clears each element, and leaves it in the list.
template <std::derived_from<IClearbale> T>
void ClearList(std::vector<T>& list) {
  for (T& element : list) element.Clear();
}

// Destroys each component's node and empties the list.
template <std::derived_from<Component> T>
void ClearMonoList(std::vector<Handle<T>>& list) {
  for (const Handle<T>& component : std::exchange(list, {})) {
    if (component) component->node().Destroy();
  }
}

}  // namespace MathG
}  // namespace dravok
