#include "scenes/game_scene.h"

#include "scenes/kit/kit.h"
#include "scenes/system/system_templates.h"

namespace dravok {

void BuildGameScene(Node& root) {
  BuildCamera(root);
  const auto layer = [&](const char* name) -> Node& { return kit::AddBox(root, name, kit::Whole()); };
  [[maybe_unused]] const GameLayers layers{layer("Board"), layer("Hud"),   layer("Windows"), layer("Voice"),
                                           layer("Cuts"),  layer("Menus"), layer("Dialogs")};
}

}  // namespace dravok
