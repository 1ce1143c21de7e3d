#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"

namespace dravok {

class ItemUnit;
class PlaceFinder;
class UnitItemManager;

// Where units land on the board. It measures what the screen shows of the units' plane at the board size of the
// moment, what each unit covers and what lies where, and chooses the place; the registry lays the unit and keeps the
// books of the spawn slots. It reads the board as it stands, so one is made for each measure.
class UnitPlacement {
 public:
  struct Spot {
    Vec3 position;
    int slot;
  };

  explicit UnitPlacement(const UnitItemManager& board) : board_(board) {}

  // What a screen of `screen` (the board's own rectangle) shows of the units' plane at `scale`, unpanned.
  static Rect Reach(const Rect& screen, float scale);
  // Where a slot lies on this screen.
  Vec2 SlotPlace(const Node& slot) const;
  // The best place for `unit`: the nearest free one to `near`, or without it a free slot, or the free place nearest to
  // the first slot. `at_home`: as the board will be after a reset, unpanned and with every unit at its `BornPostion`.
  Spot GetBorn(const ItemUnit& unit, std::optional<Vec2> near, const std::vector<Handle<Node>>& slots,
               const std::vector<int>& used, bool at_home) const;
  // Where `unit`, sent to `wanted` in its parent's plane, comes to rest: there, when the screen shows all of it below
  // the buttons and no other unit lies there; else at the nearest place where both hold, or failing one, the finder's
  // best.
  Vec3 KeptInView(const ItemUnit& unit, Vec3 wanted) const;
  // Whether the screen, once it has come to rest, shows all of `unit` where it lies; and after a reset, at its
  // `BornPostion`.
  bool Shown(const ItemUnit& unit) const;
  bool ShownAtHome(const ItemUnit& unit) const;

 private:
  // The memory panel and the menu's buttons lie over the top of the board, and the corners' marks round its edges.
  static constexpr float kButtonRowHeight = 130;
  static constexpr float kEdgeMargin = 24;
  // A phone keeps its gesture bar along the bottom edge, where a unit would be hard to take hold of.
  static constexpr float kBottomMargin = 40;

  // What lies on the board around `unit`, and what the screen shows of it.
  PlaceFinder Surroundings(const ItemUnit& unit, bool at_home) const;
  // What `unit` covers, in the units' plane around its position.
  Rect Footprint(const ItemUnit& unit) const;
  Rect InUnitsPlane(const Rect& world) const;
  Vec2 InUnitsPlane(Vec3 world) const;

  const UnitItemManager& board_;
};

}  // namespace dravok
