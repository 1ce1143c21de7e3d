#pragma once

#include <functional>

#include "engine/core/node.h"

namespace dravok {

// Calls the steps of components at the right moments, and takes destroyed nodes out of the tree. For the engine only.
class Lifecycle {
 public:
  // Starts over with an empty tree.
  static void Reset();
  static Node& Root();

  // Runs `make`, holding back every creation step until the outermost build has ended.
  static void Build(Node& node, const std::function<void()>& make);
  // Brings the components of `node` and below in line with whether they are now active.
  static void Refresh(Node& node);

  static void RunStartSteps();
  static void RunTicks();
  static void SendPause(bool paused);

  static void Doom(Node& node);
  static void DestroyDoomed();
  // Destroys the top-level nodes, or only those that do not survive a scene change.
  static void DestroyScene(bool spare_survivors);

 private:
  static void Gather(Node& node, bool only_active, std::vector<Handle<Component>>& found);
  static void Refresh(const Handle<Component>& component);
  static void DestroyNow(Node& node);
};

}  // namespace dravok
