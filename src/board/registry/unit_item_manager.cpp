// The registry's set-up, look-ups, destroyers and spawn slots.
#include "board/registry/unit_item_manager.h"

#include <algorithm>
#include <glm/common.hpp>
#include <iterator>
#include <map>

#include "board/drag_back_ground.h"
#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/puzzles/dial_card.h"
#include "board/registry/place_finder.h"
#include "board/units/label_item.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "shell/host/game_base.h"
#include "story/events/game_event.h"
#include "story/memory/memory_base_ui.h"
#include "story/stone/stone_clue_item.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

using Units = UnitItemManager::Units;

constexpr int kChapterOfLastLabel = 5;

Handle<ItemUnit> Find(const Units& units, int id) {
  const auto entry = units.find(id);
  return entry == units.end() ? nullptr : entry->second;
}

// Walks a copy: a unit's recycle may change the map. `leaving` is told of each unit before it goes.
template <class Leaving>
void DestroyAllBut(Units& units, const std::vector<int>& kept, Leaving leaving) {
  for (const auto& [id, unit] : Units(units)) {
    if (std::ranges::count(kept, id) > 0) continue;
    if (unit) leaving(*unit);
    if (unit) unit->Recycle();
    units.erase(id);
  }
}

void DestroyAllBut(Units& units, const std::vector<int>& kept) {
  DestroyAllBut(units, kept, [](const ItemUnit&) {});
}

void Release(std::vector<int>& used, int slot) {
  if (const auto entry = std::ranges::find(used, slot); entry != used.end()) used.erase(entry);
}

}  // namespace

void UnitItemManager::Created() {
  SingleMono::Created();
  Init();
}

void UnitItemManager::Init() {
  for (const ClueItemCfg& row : ConfigManager::GetConfigList<ClueItemCfg>()) clueitemcfgs.emplace(row.ID, &row);
  for (const LabelItemCfg& row : ConfigManager::GetConfigList<LabelItemCfg>()) labelItemCfgs.emplace(row.ID, &row);
  BackCanelBtn->on_click.Add(this, [this] { BackOnclick(); });
  DelectBtn->on_click.Add(this, [] { LineUnitManager::Instance()->DeletLine(); });
}

Handle<ItemUnit> UnitItemManager::FindClueUnit(int id) const { return Find(ClueItemsDic, id); }

Handle<ItemUnit> UnitItemManager::FindLabelUnit(int id) const { return Find(LabelItemsDic, id); }

bool UnitItemManager::HasLabel(int id) const {
  return std::ranges::any_of(LabelItemsDic, [id](const Units::value_type& entry) {
    const auto label = entry.second.As<LabelItem>();
    if (!label) return false;
    return label->ID == id || label->ComingID() == id || (label->ThinkRefresh.size() > 1 && label->OwnID == id);
  });
}

void UnitItemManager::Relist(Units& units, Handle<ItemUnit> unit, int old_id) {
  if (Find(units, old_id) == unit) units.erase(old_id);
  const Handle<ItemUnit> twin = std::exchange(units[unit->ID], unit);
  // A label on its way to another id lists itself again when it gets there.
  const auto label = twin.As<LabelItem>();
  if (twin && !(label && label->ChangingID())) twin->Recycle();
}

// --- Destroyers

void UnitItemManager::DestroyClueItem(int id) {
  if (!ClueItemsDic.contains(id)) return DebugEX::LogError("删除的ID不存在    ClueItems ID", id);
  if (const auto card = FindClueUnit(id)) {
    DestroyHandsOf(*card);
    card->Recycle();
  }
  ClueItemsDic.erase(id);
}

// A hand means nothing without its dial, and the story, which removes the dial, names only the labels that it gave.
void UnitItemManager::DestroyHandsOf(const ItemUnit& card) {
  const auto* dial = dynamic_cast<const DialCard*>(&card);
  if (!dial) return;
  for (const int hand : dial->hand_labels) {
    if (ContainLabel(hand)) DestroyLabelItem(hand);
  }
}

void UnitItemManager::DestroyLabelItem(int id) {
  DebugEX::Log("销毁LabelID  移除前", id, "剩余", static_cast<int>(LabelItemsDic.size()));
  if (!ContainLabel(id)) return DebugEX::LogError("未查到id", id);
  if (const auto label = FindLabelUnit(id)) label->Recycle();
  LabelItemsDic.erase(id);
  DebugEX::Log("销毁LabelID", id, "剩余", static_cast<int>(LabelItemsDic.size()));
  const auto host = GameBase::Instance();
  if (host && host->Part == kChapterOfLastLabel) GameEvent::Instance()->OnCheckPart5();
}

void UnitItemManager::RemoveClueUnit(int id) {
  if (ClueItemsDic.erase(id) == 0) DebugEX::LogError("未查找到ClueUnit ID", id);
}

void UnitItemManager::RemoveLabelUnit(int id) {
  if (LabelItemsDic.erase(id) == 0) DebugEX::LogError("未查找到LabelUnit ID", id);
}

void UnitItemManager::DestroyAllClueItem() { DestroyAllClueItem(std::vector<int>{}); }

void UnitItemManager::DestroyAllClueItem(int id) { DestroyAllClueItem(std::vector<int>{id}); }

void UnitItemManager::DestroyAllClueItem(const std::vector<int>& kept) {
  DestroyAllBut(ClueItemsDic, kept, [this](const ItemUnit& card) { DestroyHandsOf(card); });
}

void UnitItemManager::DestroyAllLabelItem() {
  DebugEX::Log("销毁全部Label", static_cast<int>(LabelItemsDic.size()));
  DestroyAllBut(LabelItemsDic, {});
}

void UnitItemManager::DestroyAllLabelItem(const std::vector<int>& ids) { DestroyAllBut(LabelItemsDic, ids); }

void UnitItemManager::DestroyAllItem() {
  for (Units* units : {&ClueItemsDic, &LabelItemsDic}) {
    const Units gone = *units;
    DestroyAllBut(*units, {});
    for (const auto& [id, unit] : gone) {
      if (unit) unit->node().SetActive(false);
    }
  }
}

// --- Spawn slots and free places

Rect UnitItemManager::Reach(const Rect& screen, float scale) {
  const Vec2 low = screen.min + Vec2(kEdgeMargin, kBottomMargin);
  const Vec2 high = screen.max - Vec2(kEdgeMargin, kButtonRowHeight);
  return {low / scale, high / scale};
}

Vec2 UnitItemManager::SlotPlace(const Node& slot) const {
  const Vec2 laid(slot.LocalPosition());
  if (SlotsFrame.Empty()) return laid;
  const Rect reach = Reach(node().LocalRect(), UnitItemParent->Scale().x);
  return reach.min + (laid - SlotsFrame.min) / SlotsFrame.Size() * reach.Size();
}

Vec2 UnitItemManager::InUnitsPlane(Vec3 world) const { return UnitItemParent->WorldToLocal(Vec2(world)); }

Rect UnitItemManager::InUnitsPlane(const Rect& world) const {
  const Vec2 low = UnitItemParent->WorldToLocal(world.min), high = UnitItemParent->WorldToLocal(world.max);
  return {glm::min(low, high), glm::max(low, high)};
}

Rect UnitItemManager::Footprint(const ItemUnit& unit) const {
  Rect covered = InUnitsPlane(unit.SelectImg->node().WorldRect());
  const auto take = [&](const Node* part) {
    if (!part) return;
    const Rect more = InUnitsPlane(part->WorldRect());
    covered = {glm::min(covered.min, more.min), glm::max(covered.max, more.max)};
  };
  // A card's badge and a label's "new" mark stand over its top edge, and come and go.
  if (const auto card = dynamic_cast<const ClueItem*>(&unit)) take(card->Stateobj.Get());
  if (const auto label = dynamic_cast<const LabelItem*>(&unit)) take(label->NewObj.Get());
  if (const auto dial = dynamic_cast<const DialCard*>(&unit)) take(dial->kept_clear.Get());
  // The stone's picture, which it selects by, stands inside its card.
  if (const auto stone = dynamic_cast<const StoneClueItem*>(&unit)) {
    take(&stone->Frame->node());
    take(stone->NewObj.Get());
  }
  const Vec2 at = InUnitsPlane(unit.node().WorldPosition());
  return {covered.min - at, covered.max - at};
}

PlaceFinder UnitItemManager::Surroundings(const ItemUnit& unit, bool at_home) const {
  PlaceFinder finder;
  // The board's own plane is the screen's; the pan moves the units' plane in it, and the board size scales it.
  const float scale = UnitItemParent->Scale().x;
  const Vec2 panned = (at_home || !pan ? Vec2(0, 0) : Vec2(pan->rt->LocalPosition())) / scale;
  const Rect reach = Reach(node().LocalRect(), scale);
  finder.visible = {reach.min - panned, reach.max - panned};
  if (const auto monologue = TakeItemUI::Instance()) {
    const Rect passes = monologue->node().WorldRect();
    finder.shaded = {node().WorldToLocal(passes.min) / scale - panned,
                     node().WorldToLocal(passes.max) / scale - panned};
  }

  // Where each unit lies: after a reset, one that lies straight on the board goes back where it was laid.
  std::map<const ItemUnit*, Vec2> places;
  for (const Handle<Node>& parent : {ClueItemParentTr, LabelItemParentTr}) {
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
    const Vec2 unpanned = at_home && pan ? Vec2(pan->rt->LocalPosition()) / scale : Vec2(0, 0);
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

UnitItemManager::Spot UnitItemManager::GetBorn(const ItemUnit& unit, std::optional<Vec2> near,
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

Vec3 UnitItemManager::KeptInView(const ItemUnit& unit, Vec3 wanted) const {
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
  return Vec3(parent.WorldToLocal(UnitItemParent->LocalToWorld(places[chosen])), wanted.z);
}

void UnitItemManager::RemoveAlreadClueBorn(int id) { Release(AlreadyClueBorns, id); }

void UnitItemManager::RemoveAlreadLabelBorn(int id) { Release(AlreadyLabelBorns, id); }

}  // namespace dravok
