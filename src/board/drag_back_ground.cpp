#include "board/drag_back_ground.h"

#include "engine/time/tween.h"
#include "shell/host/game_base.h"

namespace dravok {

void DragBackGround::DragBegan(const PointerEvent& event) { offset = Vec2(rt->WorldPosition()) - event.position; }

void DragBackGround::Dragged(const PointerEvent& event) { rt->SetWorldPosition(event.position + offset); }

void DragBackGround::RestRogin() { tween::MoveLocal(rt, {0, 0, 0}, 0.3f); }

void DragBackGround::Tick() {
  const auto host = GameBase::Instance();
  if (!host || host->Part == chapter_) return;
  chapter_ = host->Part;
  RestRogin();
}

}  // namespace dravok
