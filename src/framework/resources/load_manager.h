#pragma once

#include <functional>
#include <string>

#include "framework/core/manager.h"

namespace dravok {

// Moves to another scene by way of the scene "Load", on the game scene's host.
class LoadManager : public Manager<LoadManager> {
 public:
  // Once the scene stands, the sequence of `loadCoro` runs to its end, and then `action`. Either may be empty.
  void LoadScene(std::string scene, std::function<Sequence()> loadCoro = nullptr, Action action = nullptr);
};

}  // namespace dravok
