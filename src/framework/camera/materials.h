#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace dravok {

struct MaterialPair {
  std::string name;
  Material material;
};

// A list of materials that can be looked up by name, once it is set up.
class Materials : public Component {
 public:
  std::vector<MaterialPair> materials;

  // Throws on a name that it knows already, so it runs only once.
  void Setup() {
    for (const auto& [name, material] : materials) {
      if (!m_materialDict.emplace(name, material).second) throw std::logic_error("a second material " + name);
    }
  }

  // Null for an unknown name.
  const Material* GetMaterial(const std::string& name) const {
    return m_materialDict.contains(name) ? &m_materialDict.at(name) : nullptr;
  }

 private:
  std::map<std::string, Material> m_materialDict;
};

}  // namespace dravok
