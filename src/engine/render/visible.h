#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace dravok {

class Graphic;

// A graphic as it stands on the canvas now, with all that it inherits from the nodes above it.
struct Visible {
  Graphic* graphic = nullptr;
  Transform2D transform;
  // The node's rectangle in its own plane.
  Rect rect;
  // In canvas units.
  Rect clip;
  // Of the canvas groups above; the graphic's own colour is not in it.
  float opacity = 1;
  int order = 0;
  // Unless a canvas group above is fading away, which `CatchesPointer` also asks.
  bool catches_pointer = false;

  bool CatchesPointer() const;
  bool Catches(Vec2 point) const;
};

// Every graphic that shows, back to front. Drawing and picking share this walk, so they cannot disagree. The list
// holds until the next call or the next change to the tree.
//
// A node that reported no change since the last walk (`Node::Changed`), below nothing that did, is not walked again:
// what it showed then is copied. So is the whole list when nothing at all changed, as between a frame's drawing and
// the next frame's picking.
const std::vector<Visible>& CollectVisible();

// A stretch of the list that repeats the list of the walk before: `count` entries from `from` of that one on, at `at`
// of this one. Their graphics reported no change in between.
struct Repeat {
  std::uint32_t at = 0;
  std::uint32_t from = 0;
  std::uint32_t count = 0;
};
// Of the list that `CollectVisible` gave last: the number of its walk, that of the walk before, and what it repeats of
// that one's. A list in canvas order that is not the walk's repeats nothing.
struct VisibleHistory {
  std::uint64_t walk = 0;
  std::uint64_t last_walk = 0;
  std::span<const Repeat> repeats;
};
VisibleHistory LastVisibleHistory();

}  // namespace dravok
