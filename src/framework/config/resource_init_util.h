#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/utils/parsing.h"

namespace dravok {

// The cells of one table row.
using Cells = std::span<const std::string>;

// The base of a value that is spread over several neighbouring cells of a row.
class BaseUserType {
 public:
  virtual ~BaseUserType() = default;

  // Fills the value from cells `start` to `end`, both included.
  virtual void Init(Cells /*data*/, int /*start*/, int /*end*/) {}
};

// The rules that turn the cells of a table into values. They are forgiving: a number that does not parse is 0.
// Ranges of cells include both ends.
class ResourceInitUtil {
 public:
  template <class Number>
  static void InitField(std::string_view data, Number& value) {
    value = TryParse<Number>(data).value_or(Number{});
  }
  static void InitField(std::string_view data, std::string& value) { value = data; }
  static void InitField(std::string_view data, bool& value) { value = !data.empty() && data != "0"; }

  // A list within one cell: texts are separated by "&", everything else by ",". A blank cell is an empty list, but for
  // truth values, where it is one false.
  template <class Item>
  static void InitShortArray(std::string_view data, std::vector<Item>& value) {
    value.clear();
    if (std::same_as<Item, bool> || !IsBlank(data)) {
      value = ReadEach<Item>(Split(data, std::same_as<Item, std::string> ? '&' : ','));
    }
  }

  // A list with one item in each cell. Empty cells at the end of the range do not count.
  template <class Item>
  static void InitDefaultArray(Cells data, int start, int end, std::optional<std::vector<Item>>& value) {
    value.reset();
    if (start < 0) return;
    end = std::min(end, static_cast<int>(data.size()) - 1);
    while (end >= start && data[end].empty()) --end;
    if (end >= start) value = ReadEach<Item>(data.subspan(start, end - start + 1));
  }

  // One value of `length` cells, or nothing if they are all blank. Throws unless the range is exactly that long.
  template <std::derived_from<BaseUserType> T>
  static void InitUserField(Cells data, int start, int end, int length, std::optional<T>& value) {
    Require(CountRuns(data, start, end, length) == 1);
    value.reset();
    if (!std::ranges::all_of(data.subspan(start, length), IsBlank)) value.emplace().Init(data, start, end);
  }

  // One value for each run of `length` cells that is not blank. Throws unless the range is made of whole runs.
  template <std::derived_from<BaseUserType> T>
  static void InitUserArray(Cells data, int start, int end, int length, std::optional<std::vector<T>>& value) {
    Require(CountRuns(data, start, end, length) > 0);
    std::vector<T> items;
    for (int first = start; first <= end; first += length) {
      std::optional<T> item;
      InitUserField(data, first, first + length - 1, length, item);
      if (item) items.push_back(std::move(*item));
    }
    value.reset();
    if (!items.empty()) value = std::move(items);
  }

 private:
  template <class Item>
  static std::vector<Item> ReadEach(Cells texts) {
    std::vector<Item> items;
    for (const std::string& text : texts) {
      Item item{};
      InitField(text, item);
      items.push_back(std::move(item));
    }
    return items;
  }

  // How many runs of `length` cells make up the range; 0 if it lies outside the row or leaves a remainder.
  static int CountRuns(Cells data, int start, int end, int length);
  static void Require(bool range_fits);
};

}  // namespace dravok
