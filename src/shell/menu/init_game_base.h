#pragma once

#include <span>

#include "engine/core/node.h"
#include "shell/state/platform.h"

namespace dravok {

class DravokItem;

// Starts the menu scene, each time that it loads: the sound, the game archive, the platform's services, and the roll
// that decides how the stone looks.
class InitGameBase : public Component {
 public:
  bool DebugModel = false;
  bool MaxAd = false;
  Platform platform = Platform::None;
  Handle<DravokItem> DravokObj;
  Handle<Node> NoBoxObj;  // Shown in place of the stone.

  void InitPlatfrom();
  void InitIcon();
  void AchStart();
  // Draws an index of `rate`, weighted by its entries.
  static int GetRandPersonalityType(std::span<const int> rate, int total);

 private:
  void Created() override;
  void Started() override;

  Sequence Init();
  bool NeedsLogin() const;
};

}  // namespace dravok
