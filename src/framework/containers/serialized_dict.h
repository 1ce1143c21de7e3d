#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace dravok {

// A map for stores that can keep only lists: it copies itself into two lists before it is stored, and back after.
template <class TKey, class TValue>
class SerializedDict : public std::map<TKey, TValue> {
 public:
  using std::map<TKey, TValue>::map;

  std::vector<TKey> keys;
  std::vector<TValue> values;

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Adds to what the map holds, as far as the shorter list goes. A key that is there already throws, and the pairs
  // before it stay added.
  void OnAfterDeserialize() {
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
      if (!this->emplace(keys[i], values[i]).second) throw std::invalid_argument("a key is given twice");
    }
  }
};

using SerializedString2Int = SerializedDict<std::string, int>;
using SerializedInt2string = SerializedDict<int, std::string>;
using SerializedInt2Int = SerializedDict<int, int>;

}  // namespace dravok
