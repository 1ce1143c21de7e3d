#include "engine/widgets/canvas_group.h"

#include <algorithm>

#include "engine/core/changes.h"

namespace dravok {

void CanvasGroup::SetAlpha(float alpha) { changes::Assign(alpha_, std::clamp(alpha, 0.f, 1.f)); }

}  // namespace dravok
