#include "board/registry/unit_placement.h"

#include <algorithm>
#include <glm/common.hpp>
#include <iterator>
#include <map>

#include "board/drag_back_ground.h"
#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/place_finder.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/item_unit.h"
#include "board/windows/unit_ui_manager.h"
#include "story/memory/memory_base_ui.h"
#include "story/typing/take_item_ui.h"

namespace dravok {

Rect UnitPlacement::Reach(const Rect& screen, float scale) {
  const Vec2 low = screen.min + Vec2(kEdgeMargin, kBottomMargin);
  const Vec2 high = screen.max - Vec2(kEdgeMargin, kButtonRowHeight);
  return {low / scale, high / scale};
}

Vec2 UnitPlacement::SlotPlace(const Node& slot) const {
  const Vec2 laid(slot.LocalPosition());
  if (board_.SlotsFrame.Empty()) return laid;
  const Rect reach = Reach(board_.node().LocalRect(), board_.UnitItemParent->Scale().x);
  return reach.min + (laid - board_.SlotsFrame.min) / board_.SlotsFrame.Size() * reach.Size();
}

Vec2 UnitPlacement::InUnitsPlane(Vec3 world) const { return board_.UnitItemParent->WorldToLocal(Vec2(world)); }

Rect UnitPlacement::InUnitsPlane(const Rect& world) const {
  const Vec2 low = board_.UnitItemParent->WorldToLocal(world.min);
  const Vec2 high = board_.UnitItemParent->WorldToLocal(world.max);
  return {glm::min(low, high), glm::max(low, high)};
}

Rect UnitPlacement::Footprint(const ItemUnit& unit) const {
  const Rect covered = InUnitsPlane(unit.Covers());
  const Vec2 at = InUnitsPlane(unit.node().WorldPosition());
  return {covered.min - at, covered.max - at};
}

PlaceFinder UnitPlacement::Surroundings(const ItemUnit& unit, bool at_home) const {
  PlaceFinder finder;
  // The board's own plane is the screen's; the pan moves the units' plane in it, and the board size scales it.
  const Node& board = board_.node();
  const Handle<DragBackGround>& pan = board_.pan;
  const float scale = board_.UnitItemParent->Scale().x;
  // The screen is measured as it comes to rest: what a chapter deals as it opens lies on the screen that it opens on.
  const bool centred = at_home || !pan || board_.ChapterOpening();
  const Vec2 panned = (centred ? Vec2(0, 0) : pan->Resting()) / scale;
  const Rect reach = Reach(board.LocalRect(), scale);
  finder.visible = {reach.min - panned, reach.max - panned};
  if (const auto monologue = TakeItemUI::Instance()) {
    const Rect passes = monologue->node().WorldRect();
    finder.shaded = {board.WorldToLocal(passes.min) / scale - panned, board.WorldToLocal(passes.max) / scale - panned};
  }

  // Where each unit lies: after a reset, one that lies straight on the board goes back where it was laid.
  std::map<const ItemUnit*, Vec2> places;
  for (const Handle<Node>& parent : {board_.ClueItemParentTr, board_.LabelItemParentTr}) {
    for (const Handle<ItemUnit>& other : parent->GetAllInChildren<ItemUnit>()) {
      if (other.Get() == &unit || other->Leaving() || !other->node().ActiveInHierarchy()) continue;
      const bool straight = other->node().Parent() == parent;
      const Vec2 at = at_home && straight ? Vec2(other->BornPostion) : InUnitsPlane(other->node().WorldPosition());
      const Rect covered = Footprint(*other);
      finder.units.push_back({covered.min + at, covered.max + at});
      // Lines are drawn from the units' own nodes.
      places.emplace(other.Get(), at);
    }
  }
  // The layer menu unfolds over the board's top left corner, and would hide a tag or a title there.
  if (const auto windows = UnitUIManager::Instance(); windows && windows->memorybaseui) {
    const Vec2 unpanned = pan ? Vec2(pan->rt->LocalPosition()) / scale - panned : Vec2(0, 0);
    for (const Rect& covered : windows->memorybaseui->Unfolded()) {
      const Rect area = InUnitsPlane(covered);
      finder.covered.push_back({area.min + unpanned, area.max + unpanned});
    }
  }
  for (const Handle<Line>& line : LineUnitManager::Instance()->lines) {
    if (!line) continue;
    const auto from = places.find(line->itemA.Get()), to = places.find(line->itemB.Get());
    if (from != places.end() && to != places.end()) finder.threads.push_back({from->second, to->second});
  }
  return finder;
}

UnitPlacement::Spot UnitPlacement::GetBorn(const ItemUnit& unit, std::optional<Vec2> near,
                                           const std::vector<Handle<Node>>& slots, const std::vector<int>& used,
                                           bool at_home) const {
  const PlaceFinder finder = Surroundings(unit, at_home);
  std::vector<Vec2> places;
  std::vector<int> slot_of;
  if (!near) {
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
      if (std::ranges::count(used, slot) > 0) continue;
      places.push_back(SlotPlace(*slots[slot]));
      slot_of.push_back(slot);
    }
  }
  const Vec2 origin = near ? *near : slots.empty() ? Vec2(0, 0) : SlotPlace(*slots.front());
  std::ranges::copy(finder.Around(origin), std::back_inserter(places));
  // The slots are taken in their order, which leaves those under the monologue to the last.
  const int chosen = finder.Choose(Footprint(unit), places, static_cast<int>(slot_of.size()));
  if (chosen < 0) return {Vec3(origin, 0), ItemUnit::kNoSlot};
  return {Vec3(places[chosen], 0), chosen < std::ssize(slot_of) ? slot_of[chosen] : ItemUnit::kNoSlot};
}

Vec3 UnitPlacement::KeptInView(const ItemUnit& unit, Vec3 wanted) const {
  const Node& parent = *unit.node().Parent();
  const Vec2 at = InUnitsPlane(Vec3(parent.LocalToWorld(Vec2(wanted)), 0));
  const PlaceFinder finder = Surroundings(unit, false);
  const Rect footprint = Footprint(unit);
  // In sight and off every other unit; a thread may pass under it, as under any unit that the player has moved.
  const auto free = [&](Vec2 place) {
    const Rect area{footprint.min + place, footprint.max + place};
    return finder.Shows(area) &&
           std::ranges::none_of(finder.units, [&](const Rect& other) { return other.Overlaps(area); });
  };
  if (free(at)) return wanted;
  const std::vector<Vec2> places = finder.Around(at);
  const auto nearest = std::ranges::find_if(places, free);
  const int chosen =
      nearest != places.end() ? static_cast<int>(nearest - places.begin()) : finder.Choose(footprint, places);
  if (chosen < 0) return wanted;
  return Vec3(parent.WorldToLocal(board_.UnitItemParent->LocalToWorld(places[chosen])), wanted.z);
}

bool UnitPlacement::Shown(const ItemUnit& unit) const {
  const Rect covered = InUnitsPlane(unit.Covers());
  return Surroundings(unit, false).Shows(covered);
}

bool UnitPlacement::ShownAtHome(const ItemUnit& unit) const {
  const Rect footprint = Footprint(unit);
  const Vec2 home(unit.BornPostion);
  return Surroundings(unit, true).Shows({footprint.min + home, footprint.max + home});
}

}  // namespace dravok
