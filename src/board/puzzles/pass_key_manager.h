#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/manager.h"
#include "framework/pools/poolable.h"

namespace dravok {

// The tiles of each key label, in the order in which the player has left them. The first four are the key.
class PassKeyManager : public Manager<PassKeyManager> {
 public:
  using Tiles = std::vector<std::string>;
  static constexpr int kKeyLength = 4;

  // The order that a label is made with. A second registration of an id is ignored.
  void AddPassKeyData(int id, const Tiles& data);
  // The order that the player has made.
  void AddPassKeys(int id, Tiles items) { passkeys[id] = std::move(items); }
  void RecyclePassKey();

  // Both are empty for an id that no key label has registered.
  Tiles GetPassItems(int id) const;
  std::string GetPassKey(int id, const std::string& separator = "") const;
  // Whether key `id` spells the code.
  bool IsTruePass(int id, const std::string& truekey) const;

  static bool IsCoffeeRatio(float val, float trueval1, float trueval2) { return trueval1 <= val && val <= trueval2; }

 private:
  std::map<int, Tiles> passkeys;
  std::map<int, Tiles> defaultpasskey;
};

// One character of a key and its place.
class PassKeyData : public IPoolable {
 public:
  int Sort = 0;
  std::string keyVal;

  void OnSpawn() override {}
  void OnRecycle() override { *this = {}; }
};

}  // namespace dravok
