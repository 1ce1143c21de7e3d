#pragma once

#include "engine/core/component.h"

namespace dravok {

// A developer's shortcut, which no scene carries. A second after it starts, it opens the first white report. Space
// loads the game scene, and J forgets the stored board size.
class Test : public Component {
 public:
  // The digits of the riddle that it solves at the start run up to, not including, this.
  int limit = 10;

  void DelayRun();

 private:
  void Started() override;
  void Tick() override;
};

// An empty place for a second experiment.
class Test2 : public Component {};

}  // namespace dravok
