#pragma once

#include <string>

#include "engine/app/engine.h"

namespace CLI {
class App;
}

namespace dravok {

// The command-line options that the game and the driver share. Parsing `app` fills the fields.
class Launch {
 public:
  Launch(CLI::App& app, const std::string& default_size);
  Launch(const Launch&) = delete;

  // Prints the screens' names if that is what `--screen` asks for, and returns whether it was.
  bool ListScreens() const;

  EngineOptions options;
  std::string screen;
};

}  // namespace dravok
