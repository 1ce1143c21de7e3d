#include "drive/application.h"

#include "framework/core/singleton.h"
#include "scenes/screens.h"

namespace dravok::drive {

Application::Application(EngineOptions options, std::string screen)
    : options_(std::move(options)), screen_(std::move(screen)) {
  Restart();
}

void Application::Restart() {
  engine_.reset();
  ResetSingletons();
  engine_.emplace(options_);
  StartDravok(screen_);
  // The first frame builds the scene, so that there is something to look at.
  engine_->Step(0);
}

}  // namespace dravok::drive
