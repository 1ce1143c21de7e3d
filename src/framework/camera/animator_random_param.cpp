/*
 * Refills `countList` once it is empty, then draws and erases one value; the last of one round may
 * also open the next.
 */
#include "framework/camera/animator_random_param.h"

#include "engine/core/log.h"
#include "framework/utils/math_utils.h"

namespace dravok {

void AnimatorRandomParam::OnStateEnter(Animator& animator) {
  if (countList.empty()) {
    for (int value = 0; value < ValueMax; ++value) countList.push_back(value);
  }
  // Still empty when `ValueMax` is 0 or less.
  if (countList.empty()) return;
  curIndex = MathUtils::RandomInList(countList);
  std::erase(countList, curIndex);
  if (isDebug) LogInfo(ValueName + ":" + std::to_string(curIndex));
  animator.SetFloat(ValueName, curIndex);
}

}  // namespace dravok
