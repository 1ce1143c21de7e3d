#pragma once

#include "engine/core/node.h"
#include "engine/widgets/canvas_group.h"
#include "shell/state/game_manager.h"

namespace dravok {

// Shows the canvas group on its node while the memory is in its deep layer, so that the board itself tells where the
// player is.
class DepthWash : public Component {
 private:
  void Tick() override {
    const bool deep = GameManager::Instance()->memory == Memory::Deep;
    if (std::exchange(deep_, deep) != deep) tween::Fade(node().Get<CanvasGroup>(), deep ? 1 : 0, 0.6f);
  }

  bool deep_ = false;
};

}  // namespace dravok
