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

bool IsFreeSlot(Vec3 pos) { return Length(pos) < 1e-5f; }

template <class T>
Handle<T> Spawn(const std::string& path, Handle<Node> parent) {
  const Handle<Node> node = PoolManager::Instance()->ItemPool.Spawn(path);
  node->SetParent(parent);
  return node->Get<T>();
}

}  // namespace

void UnitItemManager::Place(ItemUnit& unit, Vec3 pos, const std::vector<Handle<Node>>& slots, std::vector<int>& used) {
  const int slot = IsFreeSlot(pos) ? GetBorn(slots, used) : ItemUnit::kNoSlot;
  unit.node().SetLocalPosition(slot == ItemUnit::kNoSlot ? pos : slots.at(slot)->LocalPosition());
  unit.SetAcquireBorn(slot);
}

Vec3 UnitItemManager::WithRoomAround(Vec3 pos) const {
  return IsFreeSlot(pos) && !Covered(*ClueBorns.back()) ? ClueBorns.back()->LocalPosition() : pos;
}

// --- Cards

void UnitItemManager::Deal(ItemUnit& card) {
  ClueItemsDic.emplace(card.ID, card);
  card.OnCreat();
  card.node().SetScale(vector1);
  MsgManager::Instance()->SendMessage(MSGInfo::NEWEVENT);
}

template <class T>
Handle<T> UnitItemManager::CreateCard(const std::string& path, int id, Vec3 pos) {
  const Handle<T> card = Spawn<T>(path, ClueItemParentTr);
  Place(*card, pos, ClueBorns, AlreadyClueBorns);
  card->Init(id, false);
  Deal(*card);
  return card;
}

Handle<ClueItem> UnitItemManager::CreatClueItem(int id, Vec3 pos) {
  if (IsFreeSlot(pos)) DebugEX::Log("走的是默认线路");
  return CreateCard<ClueItem>("Item/ClueItem", id, pos);
}

Handle<TimeClueItem> UnitItemManager::CreatTimeClueItem(int id, Vec3 pos) {
  return CreateCard<TimeClueItem>("Item/TimeClueItem", id, WithRoomAround(pos));
}

Handle<AmountClueItem> UnitItemManager::CreateAmountClueItem(int id, Vec3 pos) {
  return CreateCard<AmountClueItem>("Item/AmountClueItem", id, WithRoomAround(pos));
}

Handle<QuestionClueItem> UnitItemManager::CreatQuestionClueItem(int id, const std::string& content, Vec3 pos) {
  if (IsFreeSlot(pos)) DebugEX::Log("走的是默认线路");
  const auto card = CreateCard<QuestionClueItem>("Item/QuestionClueItem", id, pos);
  card->SetContentText(content);
  return card;
}

Handle<CombinationItem> UnitItemManager::CreateCombinationItem(int id, const std::string& content, Vec3 pos) {
  const Handle<Node> made = ResourceManager::AllocObjectSync("Item/CombinationItem");
  made->SetParent(ClueItemParentTr);
  const auto chip = made->Get<CombinationItem>();
  Place(*chip, pos, ClueBorns, AlreadyClueBorns);
  chip->Init(id, false);
  chip->InitData(content);
  Deal(*chip);
  return chip;
}

Handle<ClueKeyItem> UnitItemManager::CreatClueKeyItem(int id, const std::string& key, const std::string& sign,
                                                      Vec3 pos) {
  const auto card = CreateCard<ClueKeyItem>("Item/ClueKeyItem", id, pos);
  card->SetContent(key);
  card->SetSignText(sign);
  return card;
}

Handle<ClueScheduleItem> UnitItemManager::CreatClueScheduleItem(Vec3 pos) {
  return CreateCard<ClueScheduleItem>("Item/ClueScheduleItem", ++cluescheduleIndex, pos);
}

Handle<StoneClueItem> UnitItemManager::CreatDravokItem(int id) {
  if (ClueItemsDic.contains(id)) throw std::logic_error("the stone is on the board already");
  const auto stone = Spawn<StoneClueItem>("Item/DravokItem", ClueItemParentTr);
  stone->node().SetLocalPosition(Vec3(0, 0, 0));
  stone->Init(id, false);
  Deal(*stone);
  return stone;
}

Handle<StoneClueItem> UnitItemManager::CreatWhiteStoneItem(int id) {
  const auto stone = CreatDravokItem(id);
  stone->ToWhiteStone();
  return stone;
}

Handle<ClueItem> UnitItemManager::GiveClue(int id, Vec3 pos) {
  id = FaceInLayer(id);
  return ClueItemsDic.contains(id) ? nullptr : CreatClueItem(id, pos);
}

// --- Labels

Handle<LabelItem> UnitItemManager::CreatLabelItem(int id, Vec3 pos, const std::string& poolname, bool havanew) {
  const auto label = Spawn<LabelItem>(poolname.empty() ? "Item/LabelItem" : poolname, LabelItemParentTr);
  DebugEX::Log("创建Labelitem ", id);
  Place(*label, pos, LabelBorns, AlreadyLabelBorns);
  label->Init(id, false);
  LabelItemsDic[id] = label;
  label->havanew = havanew;
  label->OnCreat();
  label->node().SetScale(vector2);
  MsgManager::Instance()->SendMessage(MSGInfo::NEWITEM);
  return label;
}

Handle<LabelItem> UnitItemManager::CreatLabelItem(int id, Handle<ItemUnit> item1, Handle<ItemUnit> item2) {
  const Vec2 between((item1->node().WorldPosition() + item2->node().WorldPosition()) * 0.5f);
  return CreatLabelItem(id, Vec3(LabelItemParentTr->WorldToLocal(between), 0));
}

Handle<LabelItem> UnitItemManager::CreatLabelItem(int id, Handle<ItemUnit> item) {
  return CreatLabelItem(id, item, item);
}

Handle<ReportLabelItem> UnitItemManager::CreateReportLabelItem(int id, Vec3 pos) {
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

void UnitItemManager::DDD() {
  for (const int id : {1, 2, 3, 4}) CreatClueItem(id);
  for (const int id : {1, 2, 3, 4}) CreatLabelItem(id);
  LineUnitManager::Instance()->CreatLineUnit(FindLabelUnit(1), FindClueUnit(2));
}

}  // namespace dravok
