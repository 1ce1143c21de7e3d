#pragma once

namespace dravok {

class Node;

// The template "Effect/EffectCamera": rain and fog, both hidden, filling the node's parent.
void BuildWeather(Node& node);

}  // namespace dravok
