#pragma once

#include <string>
#include <vector>

#include "engine/time/animator.h"

namespace dravok {

// Gives an animator's parameter a random value at each entry into a state. Every value comes once before any repeats.
class AnimatorRandomParam : public StateBehaviour {
 public:
  std::string ValueName;
  // The values run from 0 up to, not including, this.
  int ValueMax = 0;
  bool isDebug = false;

  void OnStateEnter(Animator& animator) override;

 private:
  // The values not yet drawn.
  std::vector<int> countList;
  int curIndex = 0;
};

}  // namespace dravok
