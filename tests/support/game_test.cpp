/*
 * Starts the game on the engine fixture and plays route text against it. The first launch and each
 * relaunch share one start sequence, which needs a running engine.
 */
#include "support/game_test.h"

#include <sstream>

#include "drive/interpreter.h"
#include "framework/core/singleton.h"
#include "scenes/screens.h"
#include "shell/archive/archive_manager.h"

namespace dravok {

GameTest::GameTest(EngineOptions options, std::string screen)
    : EngineTest(std::move(options)), screen_(std::move(screen)) {
  Launch();
}

void GameTest::Launch() {
  // Singletons outlive a test within the process, so they are reset before the game starts.
  ResetSingletons();
  ArchiveManager::NotSave = false;
  hand_.emplace();
  StartDravok(screen_);
  Step();
}

void GameTest::Relaunch() {
  hand_.reset();
  RestartEngine();
  Launch();
}

testing::AssertionResult GameTest::Play(const std::string& route) {
  std::istringstream lines(route);
  std::ostringstream answers;
  if (drive::Interpreter(*hand_, answers).PlayRoute(lines, "routes/test")) return testing::AssertionSuccess();
  // The search runs from the end, so the message begins at the last failed answer.
  return testing::AssertionFailure() << answers.view().substr(answers.view().rfind("{\"ok\":false"));
}

}  // namespace dravok
