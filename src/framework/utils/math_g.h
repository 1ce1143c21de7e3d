#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/utils/parsing.h"

// General helpers, a family to each math_g_*.h. These read configuration texts, and throw for one that is malformed.
namespace dravok::MathG {

// The entries that are decimal integers, in their order; the others are skipped.
std::vector<int> ToInt(const std::vector<std::string>& list);
// `ToInt` of each entry's parts.
std::vector<std::vector<int>> ToSplitList(const std::vector<std::string>& list, char split);

// The first two parts. A single integer is both ends of its range.
std::array<int, 2> SplitRangeToInt(std::string_view str, char split);
std::array<float, 2> SplitRangeToFloat(std::string_view str, char split);

// The keys and values of a text such as "a:1|b:2". An entry with further parts is logged and read from its first two.
std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view str, char split, char splitSec);

// A later key replaces an earlier one.
std::map<std::string, int> ToDictionary(std::string_view str, char split, char splitSec);
std::map<int, int> ToDictionaryInt(std::string_view str, char split, char splitSec);

// In these two, a repeated key throws.
std::map<int, int> ToDictionary(const std::vector<std::string>& list, char split);
template <class Tkey, class Tvalue>
std::map<Tkey, Tvalue> ToDictionary(std::string_view str, char split, char splitSec) {
  std::map<Tkey, Tvalue> map;
  for (const auto& [key, value] : SplitPairs(str, split, splitSec)) {
    if (!map.emplace(ParseAs<Tkey>(key), ParseAs<Tvalue>(value)).second) {
      throw std::invalid_argument("the key " + key + " is given twice");
    }
  }
  return map;
}

}  // namespace dravok::MathG
