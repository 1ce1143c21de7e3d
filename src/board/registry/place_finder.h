#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace dravok {

// Finds where a new unit can lie on the board: within what the screen shows, apart from every other unit and off
// every thread. It only measures, in the units' plane; the registry tells it what lies where and lays the unit.
class PlaceFinder {
 public:
  struct Thread {
    Vec2 from, to;
  };

  // The space kept between a new unit and what lay there before: the spawn slots lie as close as this.
  static constexpr float kGap = 4;
  // The distance between two places of the grid that `Around` lays over the board.
  static constexpr float kStep = 20;

  // Where a unit may lie.
  Rect visible;
  // Where the monologue passes: a unit goes there only when nothing else is free.
  Rect shaded;
  // Where a menu unfolds over the board: a unit goes there only when nothing else is free, not even from its slot.
  std::vector<Rect> covered;
  std::vector<Rect> units;
  std::vector<Thread> threads;

  // The places of a grid over the visible board, through `origin`, nearest to it first.
  std::vector<Vec2> Around(Vec2 origin) const;
  // The index of the candidate at which a unit of `footprint`, given around its position, lies best: the first that is
  // clear of everything, out of the shade and uncovered, else the first clear one, else the one that clashes least,
  // wholly on the screen where any is. -1 for none. The first `in_turn` candidates are taken in their turn, shade or
  // not.
  int Choose(const Rect& footprint, std::span<const Vec2> candidates, int in_turn = 0) const;
  // How much of a unit at `area` would lie on other units, on threads or off the visible board. 0 when it is clear.
  float Clash(const Rect& area) const;
  bool Clear(const Rect& area) const;
  // Whether the screen shows the whole of `area`: the one rule by which units are dealt, pushed and reset.
  bool Shows(const Rect& area) const { return visible.Contains(area.min) && visible.Contains(area.max); }
};

}  // namespace dravok
