#pragma once

#include <cmath>

#include "engine/core/node.h"
#include "engine/time/tween.h"

namespace dravok {

// Shakes its head: a node that rests at `rest_x` swings to either side and settles.
inline void ShakeNode(Handle<Node> node, float rest_x) {
  tween::Number(node, 0, 1, 0.4f, [node, rest_x](float t) {
    node->SetAnchoredPosition({rest_x + 14 * (1 - t) * std::sin(t * 25), node->AnchoredPosition().y});
  }).SetEase(Ease::kLinear);
}

}  // namespace dravok
