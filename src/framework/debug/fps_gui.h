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

  // Seconds since the label started, and at the last measure.
  float currentTime = 0;
  float lateTime = 0;
  // Frames since the last measure.
  float framesNum = 0;
  // Frames a second, as last measured.
  float fpsTime = 0;
};

}  // namespace dravok
