/*
 * Turns delimited configuration texts into numbers, lists and maps. `Split` cuts the text, and the
 * parts are converted either strictly with `ParseAs` or leniently with `ToInt`. Key and value
 * texts pass through `SplitPairs`, which checks that both halves are there before a map is filled.
 */
#include "framework/utils/math_g.h"

#include "engine/core/log.h"

namespace dravok::MathG {
namespace {

// Must run before `parts[1]` is read, because a vector's `[]` does not check its index.
template <class T>
void RequireTwo(const std::vector<T>& parts, std::string_view text) {
  if (parts.size() < 2) throw std::invalid_argument("\"" + std::string(text) + "\" does not hold two values");
}

template <class Key>
std::map<Key, int> ReadKeepingTheLast(std::string_view str, char split, char splitSec) {
  std::map<Key, int> map;
  // Assignment through `[]` lets the last one win: "a:1|a:2" leaves a at 2.
  for (const auto& [key, value] : SplitPairs(str, split, splitSec)) map[ParseAs<Key>(key)] = ParseAs<int>(value);
  return map;
}

}  // namespace

std::vector<int> ToInt(const std::vector<std::string>& list) {
  std::vector<int> numbers;
  for (const std::string& entry : list) {
    // "7", "x", "9" gives 7, 9, so places in the result need not match those in the input.
    if (const auto number = TryParse<int>(entry)) numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::vector<int>> ToSplitList(const std::vector<std::string>& list, char split) {
  std::vector<std::vector<int>> lists;
  // An entry without integers still adds an empty list, which keeps the outer indices in step with
  // the input.
  for (const std::string& entry : list) lists.push_back(ToInt(Split(entry, split)));
  return lists;
}

std::array<int, 2> SplitRangeToInt(std::string_view str, char split) {
  const std::vector<std::string> parts = Split(str, split);
  // With '-' as the split, "3-8" gives {3, 8} and "5" gives {5, 5}.
  return {ParseAs<int>(parts[0]), ParseAs<int>(parts[parts.size() > 1 ? 1 : 0])};
}

std::array<float, 2> SplitRangeToFloat(std::string_view str, char split) {
  const std::vector<std::string> parts = Split(str, split);
  RequireTwo(parts, str);
  return {ParseAs<float>(parts[0]), ParseAs<float>(parts[1])};
}

std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view str, char split, char splitSec) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& entry : Split(str, split)) {
    const std::vector<std::string> parts = Split(entry, splitSec);
    // Logging does not stop the entry. "a:1:9" goes on as a and 1, while a lone "a" throws on the
    // next line.
    if (parts.size() != 2) LogInfo("错误配置");
    RequireTwo(parts, entry);
    pairs.emplace_back(parts[0], parts[1]);
  }
  return pairs;
}

std::map<std::string, int> ToDictionary(std::string_view str, char split, char splitSec) {
  return ReadKeepingTheLast<std::string>(str, split, splitSec);
}

std::map<int, int> ToDictionaryInt(std::string_view str, char split, char splitSec) {
  return ReadKeepingTheLast<int>(str, split, splitSec);
}

std::map<int, int> ToDictionary(const std::vector<std::string>& list, char split) {
  std::map<int, int> map;
  for (const std::string& entry : list) {
    // Parts that are not integers drop out before the count is checked, so the two numbers need
    // not be neighbours in the text.
    const std::vector<int> numbers = ToInt(Split(entry, split));
    RequireTwo(numbers, entry);
    if (!map.emplace(numbers[0], numbers[1]).second) throw std::invalid_argument(entry + " repeats a key");
  }
  return map;
}

}  // namespace dravok::MathG
