/*
 * Clamps the opacity to 0 to 1 and tells the host node only of real changes.
 */
#include "engine/widgets/canvas_group.h"

#include <algorithm>

#include "engine/core/changes.h"
#include "engine/core/node.h"

namespace dravok {

void CanvasGroup::SetAlpha(float alpha) {
  if (changes::Assign(alpha_, std::clamp(alpha, 0.f, 1.f)) && HostNode()) HostNode()->Changed();
}

}  // namespace dravok
