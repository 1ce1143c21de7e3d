#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

enum class SceneEffect { Rain = 0, Fog = 1, Close = 100 };

// Shows one kind of weather at a time: the component of the template "Effect/EffectCamera", which fills its parent.
class EffectCamera : public Component {
 public:
  // By SceneEffect.
  std::vector<Handle<Node>> effects;
  Handle<Node> currenteffect;

  void Open(SceneEffect effect) {
    if (currenteffect) currenteffect->SetActive(false);
    currenteffect = effect == SceneEffect::Close ? nullptr : effects.at(static_cast<int>(effect));
    if (currenteffect) currenteffect->SetActive(true);
  }
};

}  // namespace dravok
