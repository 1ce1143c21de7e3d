#pragma once

#include "engine/core/node.h"
#include "engine/time/tween.h"

namespace dravok {

// What a dragged piece hovers over grows, so that the player sees where the drop would go, and shrinks back once the
// drag has moved on or ended.

// Scales `body` up for a hover, or back down. `running` is the piece's own scale tween, which the next change ends.
void GrowForHover(Tween& running, Handle<Node> body, bool hovered);

// Moves a drag's hover from `current` to `now`, either of which may be empty: the piece that it leaves shrinks, and
// the one that it reaches grows.
template <class Piece>
void MoveHover(Handle<Piece>& current, Handle<Piece> now) {
  if (now == current) return;
  if (current) current->CloseTriggerState();
  current = now;
  if (now) now->OpenTriggerState();
}

}  // namespace dravok
