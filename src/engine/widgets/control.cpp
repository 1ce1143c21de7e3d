/*
 * Searches from the control's own node upward: one group that is not interactable outweighs the
 * control's own flag.
 */
#include "engine/widgets/control.h"

#include "engine/core/node.h"
#include "engine/widgets/canvas_group.h"

namespace dravok {

bool Control::Interactable() const {
  for (Handle<Node> above = node(); above; above = above->Parent()) {
    const Handle<CanvasGroup> group = above->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable_;
}

}  // namespace dravok
