// The registry's set-up, look-ups, destroyers and spawn slots.
#include "board/registry/unit_item_manager.h"

#include <algorithm>

#include "board/lines/line_unit_manager.h"
#include "board/puzzles/dial_card.h"
#include "board/units/label_item.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "shell/host/game_base.h"
#include "story/events/game_event.h"

namespace dravok {
namespace {

using Units = UnitItemManager::Units;

// Compared with the host's `Part` when one label is destroyed by id; the sweeps that empty the
// registry don't consult it.
constexpr int kChapterOfLastLabel = 5;

// Empty both for an id that isn't listed and for one listed with an empty handle.
Handle<ItemUnit> Find(const Units& units, int id) {
  const auto entry = units.find(id);
  return entry == units.end() ? nullptr : entry->second;
}

// Walks a copy: a unit's recycle may change the map. `leaving` is told of each unit before it goes.
template <class Leaving>
void DestroyAllBut(Units& units, const std::vector<int>& kept, Leaving leaving) {
  for (const auto& [id, unit] : Units(units)) {
    if (std::ranges::count(kept, id) > 0) continue;
    // Told before the recycle, while the unit can still name what depends on it, as a dial does
    // its hands.
    if (unit) leaving(*unit);
    if (unit) unit->Recycle();
    units.erase(id);
  }
}

void DestroyAllBut(Units& units, const std::vector<int>& kept) {
  DestroyAllBut(units, kept, [](const ItemUnit&) {});
}

// Frees one listing of `slot`: from {0, 2, 5}, slot 2 leaves {0, 5}. A number that isn't listed
// changes nothing.
void Release(std::vector<int>& used, int slot) {
  if (const auto entry = std::ranges::find(used, slot); entry != used.end()) used.erase(entry);
}

}  // namespace

void UnitItemManager::Created() {
  SingleMono::Created();
  Init();
}

void UnitItemManager::Init() {
  // The maps keep pointers to the config rows, not copies, so the rows must stay where they are.
  // Of two rows with one ID, the first is kept.
  for (const ClueItemCfg& row : ConfigManager::GetConfigList<ClueItemCfg>()) clueitemcfgs.emplace(row.ID, &row);
  for (const LabelItemCfg& row : ConfigManager::GetConfigList<LabelItemCfg>()) labelItemCfgs.emplace(row.ID, &row);
  BackCanelBtn->on_click.Add(this, [this] { BackOnclick(); });
  DelectBtn->on_click.Add(this, [] { LineUnitManager::Instance()->DeletLine(); });
}

Handle<ItemUnit> UnitItemManager::FindClueUnit(int id) const { return Find(ClueItemsDic, id); }

Handle<ItemUnit> UnitItemManager::FindLabelUnit(int id) const { return Find(LabelItemsDic, id); }

// Asks the labels themselves, not the keys: one with ID 7 and coming ID 12 answers to both
// numbers, whereas `ContainLabel` knows only the key it is listed under.
bool UnitItemManager::HasLabel(int id) const {
  return std::ranges::any_of(LabelItemsDic, [id](const Units::value_type& entry) {
    const auto label = entry.second.As<LabelItem>();
    if (!label) return false;
    return label->ID == id || label->ComingID() == id || (label->ThinkRefresh.size() > 1 && label->OwnID == id);
  });
}

// `unit` must already carry its new ID. If 3 becomes 8 while another unit is listed as 8, entry 3
// goes, `unit` takes entry 8 and the other is recycled.
void UnitItemManager::Relist(Units& units, Handle<ItemUnit> unit, int old_id) {
  // Another unit may hold the old id by now, and keeps it. When both ids are equal, erasing first
  // stops `unit` from being taken for its own twin.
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
    // `hand_labels` may name a hand that has already gone, which `DestroyLabelItem` would log as
    // an error.
    if (ContainLabel(hand)) DestroyLabelItem(hand);
  }
}

void UnitItemManager::DestroyLabelItem(int id) {
  DebugEX::Log("销毁LabelID  移除前", id, "剩余", static_cast<int>(LabelItemsDic.size()));
  if (!ContainLabel(id)) return DebugEX::LogError("未查到id", id);
  const auto label = FindLabelUnit(id);
  if (!label) return;
  label->Recycle();
  LabelItemsDic.erase(id);
  DebugEX::Log("销毁LabelID", id, "剩余", static_cast<int>(LabelItemsDic.size()));
  const auto host = GameBase::Instance();
  // Comes after the erase, so the check finds the label already unlisted.
  if (host && host->Part == kChapterOfLastLabel) GameEvent::Instance()->OnCheckPart5();
}

void UnitItemManager::RemoveClueUnit(int id) {
  if (ClueItemsDic.erase(id) == 0) DebugEX::LogError("未查找到ClueUnit ID", id);
}

void UnitItemManager::RemoveLabelUnit(int id) {
  if (LabelItemsDic.erase(id) == 0) DebugEX::LogError("未查找到LabelUnit ID", id);
}

// The type is spelled out because a bare `{}` would pick the `int` overload and spare card 0.
void UnitItemManager::DestroyAllClueItem() { DestroyAllClueItem(std::vector<int>{}); }

void UnitItemManager::DestroyAllClueItem(int id) { DestroyAllClueItem(std::vector<int>{id}); }

void UnitItemManager::DestroyAllClueItem(const std::vector<int>& kept) {
  // The hands leave the label map, not the card map being swept. A dial that is kept keeps its
  // hands.
  DestroyAllBut(ClueItemsDic, kept, [this](const ItemUnit& card) { DestroyHandsOf(card); });
}

void UnitItemManager::DestroyAllLabelItem() {
  DebugEX::Log("销毁全部Label", static_cast<int>(LabelItemsDic.size()));
  DestroyAllBut(LabelItemsDic, {});
}

void UnitItemManager::DestroyAllLabelItem(const std::vector<int>& ids) { DestroyAllBut(LabelItemsDic, ids); }

void UnitItemManager::DestroyAllItem() {
  for (Units* units : {&ClueItemsDic, &LabelItemsDic}) {
    // Recycled units drop out of the map, so this copy is what still reaches them to switch their
    // nodes off at once.
    const Units gone = *units;
    DestroyAllBut(*units, {});
    for (const auto& [id, unit] : gone) {
      if (unit) unit->node().SetActive(false);
    }
  }
}

// --- Spawn slots

void UnitItemManager::RemoveAlreadClueBorn(int id) { Release(AlreadyClueBorns, id); }

void UnitItemManager::RemoveAlreadLabelBorn(int id) { Release(AlreadyLabelBorns, id); }

}  // namespace dravok
