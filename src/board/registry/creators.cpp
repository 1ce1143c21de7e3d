// The registry's creators of cards and labels.
#include "board/lines/line_unit_manager.h"
#include "board/puzzles/am_label_item.h"
#include "board/puzzles/amount_clue_item.h"
#include "board/puzzles/amount_label_item.h"
#include "board/puzzles/combination_item.h"
#include "board/puzzles/question_clue_item.h"
#include "board/puzzles/time_clue_item.h"
#include "board/puzzles/time_label_item.h"
#include "board/registry/unit_item_manager.h"
#include "board/registry/unit_placement.h"
#include "board/units/clue_key_item.h"
#include "board/units/clue_schedule_item.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/resources/resource_manager.h"
#include "story/memory/memory_swaps.h"
#include "story/reports/report_label_item.h"
#include "story/stone/stone_clue_item.h"

namespace dravok {
namespace {

// The origin stands for "no place given" when a unit is laid as given. The length is compared, so
// a tiny rounding error still counts as the origin.
bool IsFreeSlot(Vec3 pos) { return Length(pos) < 1e-5f; }

// A pooled node may have served before, so callers set its scale and run `Init` before it is laid.
template <class T>
Handle<T> Spawn(const std::string& path, Handle<Node> parent) {
  const Handle<Node> node = PoolManager::Instance()->ItemPool.Spawn(path);
  node->SetParent(parent);
  return node->Get<T>();
}

}  // namespace

// Finds the unit's place and books its slot. With `kNearest`, `pos` is a wish, even at the origin.
// With `kAsGiven`, any other `pos` than the origin is taken literally and the unit holds no slot.
void UnitItemManager::Place(ItemUnit& unit, Vec3 pos, Laying laying, const std::vector<Handle<Node>>& slots,
                            std::vector<int>& used) {
  UnitPlacement::Spot spot{pos, ItemUnit::kNoSlot};
  if (laying == Laying::kNearest) spot = UnitPlacement(*this).GetBorn(unit, Vec2(pos), slots, used, false);
  if (laying == Laying::kAsGiven && IsFreeSlot(pos)) {
    spot = UnitPlacement(*this).GetBorn(unit, std::nullopt, slots, used, false);
  }
  // The booking goes into `used`, which later searches are given, and the unit remembers the slot
  // so that it can be given back, as `CombinationItem::Leave` does.
  if (spot.slot != ItemUnit::kNoSlot) used.push_back(spot.slot);
  unit.node().SetLocalPosition(spot.position);
  unit.SetAcquireBorn(spot.slot);
}

// --- Cards

void UnitItemManager::Deal(ItemUnit& card, const Action& dress) {
  // Registered before `OnCreat`, so the card is already in the registry when that creates further
  // units, as the clock does with its hands. `emplace` leaves an entry that the id already has.
  ClueItemsDic.emplace(card.ID, card);
  card.OnCreat();
  // The contents are filled in before the message goes out, so its receivers find a finished card.
  if (dress) dress();
  MsgManager::Instance()->SendMessage(MSGInfo::NEWEVENT);
}

// The unit is given its scale and its contents first, since its place depends on its size.
template <class T>
Handle<T> UnitItemManager::LayCard(Handle<T> card, int id, Vec3 pos, Laying laying, const Action& dress) {
  card->node().SetScale(vector1);
  card->Init(id, false);
  Place(*card, pos, laying, ClueBorns, AlreadyClueBorns);
  Deal(*card, dress);
  return card;
}

template <class T>
Handle<T> UnitItemManager::CreateCard(const std::string& path, int id, Vec3 pos, Laying laying) {
  return LayCard(Spawn<T>(path, ClueItemParentTr), id, pos, laying);
}

Handle<ClueItem> UnitItemManager::CreatClueItem(int id, Vec3 pos) {
  if (IsFreeSlot(pos)) DebugEX::Log("走的是默认线路");
  return CreateCard<ClueItem>("Item/ClueItem", id, pos);
}

// A clock or a dial needs room for its hands, which the middle of the board, its last slot, has most of.
Handle<TimeClueItem> UnitItemManager::CreatTimeClueItem(int id, Vec3 pos) {
  if (!IsFreeSlot(pos)) return CreateCard<TimeClueItem>("Item/TimeClueItem", id, pos);
  // `back()` needs at least one card slot to exist.
  const Vec2 middle = UnitPlacement(*this).SlotPlace(*ClueBorns.back());
  // `kNearest` matters here: if the middle is the origin, `kAsGiven` would take it for no place at
  // all.
  return CreateCard<TimeClueItem>("Item/TimeClueItem", id, Vec3(middle, 0), Laying::kNearest);
}

Handle<AmountClueItem> UnitItemManager::CreateAmountClueItem(int id, Vec3 pos) {
  if (!IsFreeSlot(pos)) return CreateCard<AmountClueItem>("Item/AmountClueItem", id, pos);
  const Vec2 middle = UnitPlacement(*this).SlotPlace(*ClueBorns.back());
  return CreateCard<AmountClueItem>("Item/AmountClueItem", id, Vec3(middle, 0), Laying::kNearest);
}

Handle<QuestionClueItem> UnitItemManager::CreatQuestionClueItem(int id, const std::string& content, Vec3 pos) {
  if (IsFreeSlot(pos)) DebugEX::Log("走的是默认线路");
  const auto card = Spawn<QuestionClueItem>("Item/QuestionClueItem", ClueItemParentTr);
  // Written before `LayCard` finds a place, whereas a `dress` action would run only after it.
  card->SetContentText(content);
  return LayCard(card, id, pos);
}

Handle<CombinationItem> UnitItemManager::CreateCombinationItem(int id, const std::string& content, Vec3 pos) {
  // The chip is allocated outside the pool, and accordingly its `Leave` destroys the node.
  const Handle<Node> made = ResourceManager::AllocObjectSync("Item/CombinationItem");
  made->SetParent(ClueItemParentTr);
  const auto chip = made->Get<CombinationItem>();
  chip->node().SetScale(vector1);
  chip->Init(id, false);
  chip->InitData(content);
  Place(*chip, pos, Laying::kAsGiven, ClueBorns, AlreadyClueBorns);
  Deal(*chip);
  return chip;
}

Handle<ClueKeyItem> UnitItemManager::CreatClueKeyItem(int id, const std::string& key, const std::string& sign,
                                                      Vec3 pos) {
  const auto card = Spawn<ClueKeyItem>("Item/ClueKeyItem", ClueItemParentTr);
  // The texts are set inside `Deal`, after `OnCreat` has run. The captures are copies, so the
  // action does not depend on the arguments.
  return LayCard(card, id, pos, Laying::kAsGiven, [card, key, sign] {
    card->SetContent(key);
    card->SetSignText(sign);
  });
}

Handle<ClueScheduleItem> UnitItemManager::CreatClueScheduleItem(Vec3 pos) {
  // The caller gives no id. The counter is raised first: at 5, the new card gets 6.
  return CreateCard<ClueScheduleItem>("Item/ClueScheduleItem", ++cluescheduleIndex, pos);
}

Handle<StoneClueItem> UnitItemManager::CreatDravokItem(int id) {
  // Tested before anything is spawned, so a refused call leaves no stray node behind.
  if (ClueItemsDic.contains(id)) throw std::logic_error("the stone is on the board already");
  const auto stone = Spawn<StoneClueItem>("Item/DravokItem", ClueItemParentTr);
  stone->node().SetScale(vector1);
  stone->Init(id, false);
  // It comes late to a board that is full by then: in the middle if that is free, else as near to it as is.
  Place(*stone, Vec3(0, 0, 0), Laying::kNearest, ClueBorns, AlreadyClueBorns);
  Deal(*stone);
  return stone;
}

Handle<StoneClueItem> UnitItemManager::CreatWhiteStoneItem(int id) {
  const auto stone = CreatDravokItem(id);
  // The stone has been dealt and announced by now; it turns white afterwards.
  stone->ToWhiteStone();
  return stone;
}

Handle<ClueItem> UnitItemManager::GiveClue(int id, Vec3 pos) {
  // The id is mapped first, so that the one looked up is also the one created. Null means that the
  // card is already there, and callers have to expect it.
  id = FaceInLayer(id);
  return ClueItemsDic.contains(id) ? nullptr : CreatClueItem(id, pos);
}

// --- Labels

Handle<LabelItem> UnitItemManager::CreatLabelItem(int id, Vec3 pos, const std::string& poolname, bool havanew) {
  return LayLabel(id, pos, Laying::kAsGiven, poolname, havanew);
}

Handle<LabelItem> UnitItemManager::LayLabel(int id, Vec3 pos, Laying laying, const std::string& poolname,
                                            bool havanew) {
  const auto label = MakeLabel(id, poolname, havanew);
  ShowLabel(*label, pos, laying);
  return label;
}

// Makes a label without placing, registering or announcing it. `LayLabel` goes on to `ShowLabel`
// for that, while `GiveLabelHeld` does its own part of it.
Handle<LabelItem> UnitItemManager::MakeLabel(int id, const std::string& poolname, bool havanew) {
  const auto label = Spawn<LabelItem>(poolname.empty() ? "Item/LabelItem" : poolname, LabelItemParentTr);
  DebugEX::Log("创建Labelitem ", id);
  label->node().SetScale(vector2);
  // Set before `Init`, which can therefore rely on it.
  label->havanew = havanew;
  label->Init(id, false);
  return label;
}

void UnitItemManager::ShowLabel(LabelItem& label, Vec3 pos, Laying laying) {
  Place(label, pos, laying, LabelBorns, AlreadyLabelBorns);
  // Assignment replaces the entry of an earlier label with this id, unlike the `emplace` for
  // cards. It precedes `OnCreat`, so the label can be found from there.
  LabelItemsDic[label.ID] = label;
  label.OnCreat();
  MsgManager::Instance()->SendMessage(MSGInfo::NEWITEM);
}

// The world midpoint is taken as the label's own position, as it stands.
Handle<LabelItem> UnitItemManager::CreatLabelItem(int id, Handle<ItemUnit> item1, Handle<ItemUnit> item2) {
  // Units at (100, 0) and (300, 40) give (200, 20). Units at (-80, 0) and (80, 0) give the origin,
  // for which `Place` looks for a slot instead.
  return CreatLabelItem(id, (item1->node().WorldPosition() + item2->node().WorldPosition()) * 0.5f, "", true);
}

Handle<LabelItem> UnitItemManager::CreatLabelItem(int id, Handle<ItemUnit> item) {
  // The midpoint of a unit with itself is its own position.
  return CreatLabelItem(id, item, item);
}

Handle<ReportLabelItem> UnitItemManager::CreateReportLabelItem(int id, Vec3 pos) {
  // `Spawn` asks the node just for a `LabelItem`, so the prefab at this path has to carry the
  // narrower type that `As` looks for. The hand labels below work the same way.
  return CreatLabelItem(id, pos, "Item/ReportLabelItem").As<ReportLabelItem>();
}

Handle<TimeLabelItem> UnitItemManager::CreateTimeLabelItem(int id, Vec3 pos, bool havanew) {
  return CreatLabelItem(id, pos, "Item/TimeLabelItem", havanew).As<TimeLabelItem>();
}

Handle<AmountLabelItem> UnitItemManager::CreateAmountLabelItem(int id, Vec3 pos, bool havanew) {
  return CreatLabelItem(id, pos, "Item/AmountLabelItem", havanew).As<AmountLabelItem>();
}

Handle<AmLabelItem> UnitItemManager::CreateAmLabelItem(int id, Vec3 pos, bool havanew) {
  return CreatLabelItem(id, pos, "Item/AmLabelItem", havanew).As<AmLabelItem>();
}

Handle<LabelItem> UnitItemManager::GiveLabel(int id, Vec3 pos, bool havanew) {
  return HasLabel(id) ? nullptr : CreatLabelItem(id, pos, "", havanew);
}

Handle<LabelItem> UnitItemManager::GiveLabelNear(int id, Vec3 wish) {
  // Here the origin is a real wish, the middle of the board, and not a request for a free slot.
  return HasLabel(id) ? nullptr : LayLabel(id, wish, Laying::kNearest, "", true);
}

// It lies where it is put, in no slot, and stays transparent, so that it takes no tap.
Handle<LabelItem> UnitItemManager::GiveLabelHeld(int id, Vec3 pos) {
  // Labels that are gone or leaving are dropped on each call, even one that then gives nothing, so
  // the list does not pile up.
  std::erase_if(held_, [](const Handle<LabelItem>& label) { return !label || label->Leaving(); });
  if (HasLabel(id)) return nullptr;
  const auto label = MakeLabel(id, "", true);
  label->node().SetLocalPosition(pos);
  // Registered by hand, since `ShowLabel` would also place the label, run `OnCreat` and announce
  // it.
  LabelItemsDic[id] = label;
  held_.push_back(label);
  return label;
}

void UnitItemManager::DDD() {
  // Lays cards 1 to 4 and labels 1 to 4, then links label 1 to card 2. The line comes last because
  // both of its ends are looked up by id.
  for (const int id : {1, 2, 3, 4}) CreatClueItem(id);
  for (const int id : {1, 2, 3, 4}) CreatLabelItem(id);
  LineUnitManager::Instance()->CreatLineUnit(FindLabelUnit(1), FindClueUnit(2));
}

}  // namespace dravok
