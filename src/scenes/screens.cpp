#include "scenes/screens.h"

#include <stdexcept>

#include "engine/app/scenes.h"
#include "scenes/game_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/templates.h"
#include "shell/state/scene_index.h"

namespace dravok {

std::vector<std::string> ScreenNames() { return {}; }

void StartDravok(const std::string& screen) {
  if (!screen.empty()) throw std::invalid_argument("there is no screen named " + screen);
  RegisterTemplates();
  scenes::Register(kMenuScene, "Menu", BuildMenuScene);
  scenes::Register(kGameScene, "Game", BuildGameScene);
  scenes::Load(kMenuScene);
}

}  // namespace dravok
