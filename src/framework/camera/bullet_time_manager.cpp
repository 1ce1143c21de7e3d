/*
 * Slows the clock, counts `delayTime` down in OnUpdate, then sets the scale back to 1 and calls
 * `OnBulletEnd` once.
 */
#include "framework/camera/bullet_time_manager.h"

#include "engine/time/clock.h"

namespace dravok {

void BulletTimeManager::SetBulletTime(float length, float rate) {
  delayTime = length;
  clock::SetTimeScale(rate);
}

void BulletTimeManager::OnUpdate(float deltaTime) {
  if (delayTime <= 0) return;
  delayTime -= deltaTime;
  if (delayTime > 0) return;
  clock::SetTimeScale(1);
  if (OnBulletEnd) OnBulletEnd();
  OnBulletEnd = nullptr;
}

}  // namespace dravok
