#pragma once

#include <optional>
#include <string>

#include "engine/app/engine.h"

namespace dravok::drive {

// The game as the driver runs it: started on its first screen, and killed and started again on request.
class Application {
 public:
  Application(EngineOptions options, std::string screen);

  // Nothing is saved, and nothing but the data folder is kept.
  void Restart();

 private:
  EngineOptions options_;
  std::string screen_;
  std::optional<Engine> engine_;
};

}  // namespace dravok::drive
