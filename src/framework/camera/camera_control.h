#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "framework/core/single_mono.h"

namespace dravok {

// Tints the camera's background to one of a few preset colours. The scene starts on the first.
class CameraControl : public SingleMono<CameraControl> {
 public:
  std::vector<Color> colors;

  void DoColor(int index, float time);
  void NormalState() { DoColor(0, 0.8f); }
  void FinshState() { DoColor(1, 7); }

 private:
  void Created() override;
  void Started() override;

  Tween tint_;
};

}  // namespace dravok
