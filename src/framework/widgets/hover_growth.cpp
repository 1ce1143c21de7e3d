/*
 * Kills the running scale tween before starting its successor, so that two never pull at one
 * scale.
 */
#include "framework/widgets/hover_growth.h"

namespace dravok {

void GrowForHover(Tween& running, Handle<Node> body, bool hovered) {
  constexpr float kGrown = 1.2f;
  const float scale = hovered ? kGrown : 1;
  running.Kill();
  running = tween::Scale(body, {scale, scale, 1}, 0.5f);
}

}  // namespace dravok
