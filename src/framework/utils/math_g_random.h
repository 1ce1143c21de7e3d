#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/utils/math_utils.h"

// Random draws, all from the game's one generator. A draw from nothing throws std::out_of_range.
namespace dravok::MathG {

template <std::ranges::sized_range List>
auto Random(const List& data) {
  if (std::ranges::empty(data)) LogError("错误，数据为0");
  return MathUtils::RandomInArray(data);
}

// Up to `count` elements, none drawn twice.
template <std::ranges::common_range Collection>
auto RandomList(const Collection& data, int count) {
  std::vector<std::ranges::range_value_t<Collection>> rest(std::begin(data), std::end(data)), drawn;
  for (; count > 0 && !rest.empty(); --count) {
    const auto pick = rest.begin() + random::Range(0, static_cast<int>(rest.size()));
    std::iter_swap(pick, rest.end() - 1);
    drawn.push_back(std::move(rest.back()));
    rest.pop_back();
  }
  return drawn;
}

// A key, as likely as its share of the weights; nothing when they add up to 0.
template <class Map>
std::optional<typename Map::key_type> RandomDic(const Map& values) {
  std::vector<int> weights;
  for (const auto& [key, weight] : values) weights.push_back(weight);
  if (weights.empty()) return std::nullopt;
  const auto& [key, weight] = *std::next(values.begin(), MathUtils::RandomByWeight(weights));
  return weight > 0 ? std::optional(key) : std::nullopt;
}

// The same, but any key when the weights add up to 0.
template <class Map>
typename Map::key_type RandomDicRights(const Map& dic) {
  if (const auto key = RandomDic(dic)) return *key;
  return MathUtils::RandomInArray(dic).first;
}

std::string RandomSplitToString(std::string_view str, char split);

// Up to `count` different values from `min` to `max`. Beware: always at least one fewer than the range holds.
std::vector<int> GetRandomInt(int min, int max, int count);

// In these three, a seed of 0 stands for a random one from 0 to 99. An empty range throws.
// From the first entry to the last, both included.
int GetRandomIntByRange(const std::vector<int>& range, int seed);
// From `min` up to, not including, `max`.
int GetRandomIntByRange(int min, int max, int seed);
// `rate` is in percent. Beware: a rate of 0 still succeeds once in a hundred.
bool Rate(float rate, int seed);

// Differs from run to run, whatever the game's seed.
int MakeUid();

// A point on the ground, up to `length` away along x and along z.
Vec3 ToRandomVector3(float length);

// `count` shares that add up to `num`, each but the last up to `maxCurve` off an even one. With a `count` below 1 it
// logs an error and gives `num` alone.
std::vector<int> ToArrayList(int num, int count, int maxCurve);

// The list in its order, cut into groups of the sizes that `ToArrayList` gives.
template <class List>
std::vector<List> ToGroupList(const List& list, int count, int maxCurve) {
  std::vector<List> groups;
  auto first = list.begin();
  for (const int size : ToArrayList(static_cast<int>(list.size()), count, maxCurve)) {
    const auto last = std::next(first, size);
    groups.emplace_back(first, last);
    first = last;
  }
  return groups;
}

// The same for a map, but a `count` below 1 gives no group.
template <class Map>
std::vector<Map> ToGroupDictionary(const Map& pairs, int count, int maxCurve) {
  std::vector<Map> groups = ToGroupList(pairs, count, maxCurve);
  if (count < 1) groups.clear();
  LogInfo("分割字典长度" + std::to_string(groups.size()));
  return groups;
}

// Beware: it draws a clip and a delay, and plays nothing.
void Play(const std::vector<AudioClip>& list, float delay, float perc);

}  // namespace dravok::MathG
