#include "board/puzzles/pass_key_manager.h"

#include "engine/text/utf8.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void PassKeyManager::AddPassKeyData(int id, const Tiles& data) {
  Tiles tiles;
  for (const std::string& argument : data) tiles.push_back(utf8::Substring(argument, 0, 1));
  defaultpasskey.emplace(id, std::move(tiles));
}

void PassKeyManager::RecyclePassKey() {
  passkeys.clear();
  defaultpasskey.clear();
}

PassKeyManager::Tiles PassKeyManager::GetPassItems(int id) const {
  if (!defaultpasskey.contains(id)) return {};
  return passkeys.contains(id) ? passkeys.at(id) : defaultpasskey.at(id);
}

std::string PassKeyManager::GetPassKey(int id, const std::string& separator) const {
  const Tiles tiles = GetPassItems(id);
  std::string key;
  for (int slot = 0; slot < kKeyLength && slot < std::ssize(tiles); ++slot) {
    key += (slot > 0 ? separator : "") + tiles[slot];
  }
  return key;
}

bool PassKeyManager::IsTruePass(int id, const std::string& truekey) const {
  const std::string key = GetPassKey(id);
  DebugEX::Log("获取id当前的数值", key, id);
  return key == truekey;
}

}  // namespace dravok
