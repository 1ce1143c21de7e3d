/*
 * Pans the layer by the offset taken when the drag begins, so it does not jump to the pointer.
 */
#include "board/drag_back_ground.h"

namespace dravok {

void DragBackGround::DragBegan(const PointerEvent& event) { offset = Vec2(rt->WorldPosition()) - event.position; }

void DragBackGround::Dragged(const PointerEvent& event) { rt->SetWorldPosition(event.position + offset); }

// Kept so that `Resting` can tell a slide is under way.
void DragBackGround::RestRogin() { homing_ = tween::MoveLocal(rt, {0, 0, 0}, 0.3f); }

}  // namespace dravok
