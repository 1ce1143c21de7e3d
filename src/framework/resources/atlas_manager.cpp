/*
 * Finds sprites in atlases that are instantiated on first use and then kept. GetSprite splits the
 * path, GetAtlas fetches or creates the atlas, and the atlas looks the name up in the dictionary
 * that its Init built from the list.
 */
#include "framework/resources/atlas_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"
#include "framework/utils/parsing.h"

namespace dravok {

void Atlas::Init() {
  m_spriteDict.clear();
  for (const SpritePair& pair : sprites) {
    if (!m_spriteDict.emplace(pair.name, pair.sprite).second) throw std::logic_error("a second sprite " + pair.name);
  }
}

Sprite Atlas::GetSpriteByName(const std::string& name) const {
  if (m_spriteDict.contains(name)) return m_spriteDict.at(name);
  LogError("未找到图标" + name);
  return {};
}

Handle<Atlas> AtlasManager::GetAtlas(const std::string& name) {
  // The lookup adds an empty handle for a new name. A failed load leaves it empty, so the next
  // call tries again.
  Handle<Atlas>& atlas = m_atlasDict[name];
  if (atlas) return atlas;
  const std::optional<Asset> asset = ResourceManager::LoadPrefabSync(ATLAS_PATH + name);
  const Handle<Node> holder = asset ? asset->Instantiate() : nullptr;
  if (!holder) return nullptr;
  holder->SetActive(false).SurviveSceneChanges();
  atlas = holder->Get<Atlas>();
  atlas->Init();
  return atlas;
}

Sprite AtlasManager::GetSprite(const std::string& spritePath) {
  std::vector<std::string> names = Split(spritePath, '/');
  // There are two parts from here on: "icons" gets an empty sprite name, and "a/b/c" loses its
  // "c".
  names.resize(2);
  if (const Handle<Atlas> atlas = Instance()->GetAtlas(names[0])) return atlas->GetSpriteByName(names[1]);
  LogInfo("未找到图标" + names[0] + "/" + names[1]);
  return {};
}

std::vector<std::string> AtlasManager::GetSpriteList(const std::string& atlasName) {
  std::vector<std::string> names;
  if (const Handle<Atlas> atlas = GetAtlas(atlasName)) {
    for (const SpritePair& pair : atlas->sprites) names.push_back(pair.name);
  }
  return names;
}

}  // namespace dravok
