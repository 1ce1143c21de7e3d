#pragma once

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
  bool catches_pointer = false;

  bool Catches(Vec2 point) const;
};

// Every graphic that shows, back to front. Drawing and picking share this walk, so they cannot disagree. The list
// holds until the next call or the next change to the tree.
const std::vector<Visible>& CollectVisible();

}  // namespace dravok
