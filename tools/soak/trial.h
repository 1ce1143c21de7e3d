#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "drive/application.h"

namespace dravok::soak {

// What is done to the game from one point of a route. In the end the chapter must still be finished.
struct Trial {
  std::uint32_t seed = 0;
  int random_inputs = 0;
  // Whether the game is paused, killed and continued, now and then and after the last of them.
  bool kill = false;
  // How many chapters are finished.
  int chapters = 1;
};

// Runs the trial in a copy of this process, so that the game and its data folder are afterwards as they were and a
// crash is one more failure. Its inputs are added to `recording`. Returns whether it passed; if not, it has said why.
bool RunApart(const Trial& trial, drive::Application& game, const std::filesystem::path& recording);

}  // namespace dravok::soak
