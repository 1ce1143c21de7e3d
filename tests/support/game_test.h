#pragma once

#include "drive/hand.h"
#include "support/engine_test.h"

namespace dravok {

// The whole game as a new process has it, on its start menu.
class GameTest : public EngineTest {
 protected:
  explicit GameTest(EngineOptions options = {}, std::string screen = "");

  // As if the process were killed and started again.
  void Relaunch();
  // Plays lines of a route (see routes/README.md); includes are named from routes/.
  [[nodiscard]] testing::AssertionResult Play(const std::string& route);

 private:
  void Launch();

  std::string screen_;
  std::optional<drive::Hand> hand_;
};

}  // namespace dravok
