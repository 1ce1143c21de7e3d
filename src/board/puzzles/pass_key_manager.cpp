/*
 * Keeps a registered order and a player's order of tiles for an id, and answers from the player's
 * once there is one.
 */
#include "board/puzzles/pass_key_manager.h"

#include "engine/text/utf8.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void PassKeyManager::AddPassKeyData(int id, const Tiles& data) {
  Tiles tiles;
  // Only the first character of an argument becomes its tile: "7x" gives "7".
  for (const std::string& argument : data) tiles.push_back(utf8::Substring(argument, 0, 1));
  defaultpasskey.emplace(id, std::move(tiles));
}

void PassKeyManager::RecyclePassKey() {
  passkeys.clear();
  defaultpasskey.clear();
}

PassKeyManager::Tiles PassKeyManager::GetPassItems(int id) const {
  // Registration is tested first, so a player's order alone is not reported.
  if (!defaultpasskey.contains(id)) return {};
  return passkeys.contains(id) ? passkeys.at(id) : defaultpasskey.at(id);
}

std::string PassKeyManager::GetPassKey(int id, const std::string& separator) const {
  const Tiles tiles = GetPassItems(id);
  std::string row;
  for (int slot = 1; slot <= std::ssize(tiles); ++slot) row += "@" + std::to_string(slot) + tiles[slot - 1];
  if (!tiles.empty()) DebugEX::Log(row);

  std::string key;
  for (int slot = 1; slot <= kKeyLength && slot <= std::ssize(tiles); ++slot) {
    DebugEX::Log("这里输出的是", slot, tiles[slot - 1]);
    // Tiles 3, 1, 4, 1, 5 with the separator "-" give "3-1-4-1"; the fifth stays out of the key.
    key += (slot > 1 ? separator : "") + tiles[slot - 1];
  }
  return key;
}

bool PassKeyManager::IsTruePass(int id, const std::string& truekey) const {
  const std::string key = GetPassKey(id);
  DebugEX::Log("获取id当前的数值", key, id);
  return key == truekey;
}

}  // namespace dravok
