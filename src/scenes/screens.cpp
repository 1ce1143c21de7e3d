#include "scenes/screens.h"

#include <stdexcept>

#include "engine/app/scenes.h"
#include "scenes/game_scene.h"
#include "scenes/templates.h"

namespace dravok {

std::vector<std::string> ScreenNames() { return {}; }

void StartDravok(const std::string& screen) {
  if (!screen.empty()) throw std::invalid_argument("there is no screen named " + screen);
  RegisterTemplates();
  scenes::Register(0, "Menu", [](Node&) {});
  scenes::Register(1, "Game", BuildGameScene);
  scenes::Load(0);
}

}  // namespace dravok
