#pragma once

#include "framework/core/manager.h"

namespace dravok {

// Slow motion for a while, which is measured in slowed time.
class BulletTimeManager : public Manager<BulletTimeManager> {
 public:
  float delayTime = 0;
  Action OnBulletEnd;

  void SetBulletTime(float length, float rate);
  void OnUpdate(float deltaTime);
};

}  // namespace dravok
