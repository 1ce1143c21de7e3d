#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace dravok {

// A way through the scene, by its corners.
struct NavigationPath {
  std::vector<Vec3> corners;
};

// Marks a node as a unit that can be given a way to follow. The engine has no walkable ground, so the agent only holds
// the way: it neither finds one nor moves its node.
class NavigationAgent : public Component {
 public:
  NavigationPath path;
};

}  // namespace dravok
