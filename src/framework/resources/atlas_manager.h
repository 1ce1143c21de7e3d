#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/core/manager.h"

namespace dravok {

struct SpritePair {
  std::string name;
  Sprite sprite;
};

// A named list of pictures: the component of a template under "Atlases/".
class Atlas : public Component {
 public:
  std::vector<SpritePair> sprites;

  // Throws on a name given twice.
  void Init();
  Sprite GetSpriteByName(const std::string& name) const;

 private:
  std::map<std::string, Sprite> m_spriteDict;
};

// Serves pictures by names of the form "atlas/sprite". A missing one is logged, and is an empty sprite.
class AtlasManager : public Manager<AtlasManager> {
 public:
  static inline const std::string ATLAS_PATH = "Atlases/";

  static Sprite GetSprite(const std::string& spritePath);
  std::vector<std::string> GetSpriteList(const std::string& atlasName);

 private:
  Handle<Atlas> GetAtlas(const std::string& name);

  std::map<std::string, Handle<Atlas>> m_atlasDict;
};

}  // namespace dravok
