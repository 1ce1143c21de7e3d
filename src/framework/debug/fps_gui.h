#pragma once

#include "engine/core/component.h"
#include "engine/widgets/text.h"

namespace dravok {

// Shows the frame rate, measured over a second at a time: the component of the template "System/FPSGUI".
class FPSGUI : public Component {
 public:
  Handle<Text> label;
  Color fontcolor = kWhite;

 private:
  void Created() override;
  void Tick() override;

  // Doubles, so that a long session does not lose the length of a frame to rounding.
  double currentTime = 0;
  double lateTime = 0;
  int framesNum = 0;
  double fpsTime = 0;
};

}  // namespace dravok
