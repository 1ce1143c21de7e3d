// What the story and the settings do to the board as a whole.
#include <algorithm>
#include <set>

#include "board/drag_back_ground.h"
#include "board/lines/line_unit_manager.h"
#include "board/puzzles/dial_card.h"
#include "board/registry/unit_item_manager.h"
#include "board/registry/unit_placement.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "engine/widgets/raw_image.h"
#include "framework/camera/effect_camera.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/resources/resource_manager.h"
#include "shell/host/game_base.h"
#include "shell/state/game_manager.h"

namespace dravok {

void UnitItemManager::MoveToTargetAndDestory(ItemUnitType type, Units items, Handle<ItemUnit> target) {
  for (const auto& [id, unit] : items) {
    unit->OnDrak(nullptr);
    tween::MoveLocal(unit->node(), target->node().LocalPosition(), 1).OnComplete(this, [this, type, target] {
      type == ItemUnitType::Label ? DestroyAllLabelItem() : DestroyAllClueItem();
      if (target) target->OnDrak(nullptr);
    });
  }
}

void UnitItemManager::MoveToTargetAndDestory(Handle<ItemUnit> item, Handle<ItemUnit> target, Action action) {
  item->OnDrak(nullptr);
  target->OnDrak(nullptr);
  tween::MoveLocal(item->node(), target->node().LocalPosition(), 0.6f).OnComplete(this, [this, item, target, action] {
    DestroyUnit(item);
    DestroyUnit(target);
    if (action) action();
  });
}

void UnitItemManager::CreatLabelItemHaveAm(int id, Handle<ItemUnit> item1, Handle<ItemUnit> item2) {
  const Vec3 middle = (item1->node().LocalPosition() + item2->node().LocalPosition()) * 0.5f;
  tween::MoveLocal(item1->node(), middle, 0.3f);
  tween::MoveLocal(item2->node(), middle, 0.3f).OnComplete(this, [this, id, item1, item2, middle] {
    DestroyUnit(item1);
    DestroyUnit(item2);
    const auto label = FindLabelUnit(id).As<LabelItem>();
    if (label && std::erase(held_, label) > 0) {
      ShowLabel(*label, middle, Laying::kNearest);
    } else if (!HasLabel(id)) {
      LayLabel(id, middle, Laying::kNearest, "", true);
    }
  });
}

void UnitItemManager::DestroyUnit(Handle<ItemUnit> unit) {
  if (!unit || unit->Leaving()) return;
  if (unit.As<LabelItem>()) DestroyLabelItem(unit->ID);
  if (unit.As<ClueItem>()) DestroyClueItem(unit->ID);
}

void UnitItemManager::RefreshClueItem(int id, int newid) {
  const auto card = FindClueUnit(id).As<ClueItem>();
  if (!card) return;
  card->Init(newid, false);
  Relist(ClueItemsDic, card, id);
  card->OnRefresh();
  MsgManager::Instance()->SendMessage(MSGInfo::REFRESHEVENT);
}

void UnitItemManager::RefreshLabelItem(int id, int newid) {
  const auto label = FindLabelUnit(id).As<LabelItem>();
  if (!label) return DebugEX::LogError("未查到id", id);
  label->RefreshThisId(newid);
}

void UnitItemManager::RefreshLabelItem(const std::vector<int>& ids, Handle<ItemUnit> target) {
  DebugEX::Log("dd", static_cast<int>(LabelItemsDic.size()));
  if (LabelItemsDic.size() < ids.size()) {
    for (const int id : ids) CreatLabelItem(id);
    return;
  }
  std::vector<int> keys;
  for (const auto& [id, label] : LabelItemsDic) {
    keys.push_back(id);
    if (target) LineUnitManager::Instance()->CreatLineUnit(target, label);
  }
  for (std::size_t next = 0; next < keys.size(); ++next) RefreshLabelItem(keys[next], ids.at(next));
}

void UnitItemManager::ResetItemPostions() {
  pan->RestRogin();
  // A dial's hands show what it reads: they go home with it and stand where they point, not where they were laid. A
  // hand that the player has unlinked from it is a label like any other.
  std::set<int> hands;
  for (const auto& [id, card] : ClueItemsDic) {
    const auto dial = card.As<DialCard>();
    if (!dial) continue;
    for (const int hand : dial->Getm_unitIds()) {
      if (std::ranges::count(dial->hand_labels, hand) > 0) hands.insert(hand);
    }
  }
  for (const auto& [units, parent] :
       {std::pair(&ClueItemsDic, ClueItemParentTr), {&LabelItemsDic, LabelItemParentTr}}) {
    for (const auto& [id, unit] : *units) {
      // A chip that is docked in a card goes where the card goes.
      if (!unit || unit->node().Parent() != parent) continue;
      if (parent == LabelItemParentTr && hands.contains(id)) continue;
      // A save brings a unit back wherever the player left it, which may be far out on a panned board; and a larger
      // board size carries what lay near the edges beyond them.
      if (!UnitPlacement(*this).ShownAtHome(*unit)) Rehouse(*unit);
      Tween home = tween::MoveLocal(unit->node(), unit->BornPostion, 0.25f);
      if (const auto dial = unit.As<DialCard>()) home.OnComplete(dial, [dial] { dial->RecoverPoint(); });
    }
  }
}

bool UnitItemManager::ChapterOpening() const {
  const auto host = GameBase::Instance();
  return host && host->Part != chapter_;
}

// A white report that ends a chapter leaves the stone where the board was panned to, and the slide would carry it away.
void UnitItemManager::Tick() {
  if (!ChapterOpening()) return;
  chapter_ = GameBase::Instance()->Part;
  const std::vector<Handle<ItemUnit>> seen = OnTheScreen();
  pan->RestRogin();
  for (const Handle<ItemUnit>& unit : seen) {
    if (UnitPlacement(*this).Shown(*unit)) continue;
    const Vec3 kept = UnitPlacement(*this).KeptInView(*unit, unit->node().LocalPosition());
    tween::MoveLocal(unit->node(), kept, 0.3f);
  }
}

std::vector<Handle<ItemUnit>> UnitItemManager::OnTheScreen() const {
  std::vector<Handle<ItemUnit>> seen;
  for (const auto& [units, parent] :
       {std::pair(&ClueItemsDic, ClueItemParentTr), {&LabelItemsDic, LabelItemParentTr}}) {
    for (const auto& [id, unit] : *units) {
      if (unit && unit->node().Parent() == parent && UnitPlacement(*this).Shown(*unit)) seen.push_back(unit);
    }
  }
  return seen;
}

// The free place nearest to where it was laid keeps the player's picture of the board.
void UnitItemManager::Rehouse(ItemUnit& unit) {
  const bool label = unit.node().Parent() == LabelItemParentTr;
  label ? RemoveAlreadLabelBorn(unit.AcquireBorn) : RemoveAlreadClueBorn(unit.AcquireBorn);
  const UnitPlacement::Spot spot = UnitPlacement(*this).GetBorn(unit, Vec2(unit.BornPostion), {}, {}, true);
  unit.SetAcquireBorn(spot.slot);
  unit.BornPostion = spot.position;
}

void UnitItemManager::SetSize(int val) {
  const float board = GameManager::UnitSizeVal.at(val);
  const float memory = GameManager::MemorySizeVal.at(val);
  UnitItemParent->SetScale({board, board, 0});
  MemenryObj->SetScale({memory, memory, 0});
  MemenrySygnObj->SetLocalPosition(Vec3(MemenrySygnObj->LocalPosition().x, GameManager::MemorySynValY.at(val), 0));
}

void UnitItemManager::CreateSceneEffect(Handle<RawImage> effectraw, int effect) {
  if (!SceneEffect) {
    // The effect fills the picture, which has a screen's size and lies behind everything else of its parent.
    const Handle<Node> camera = ResourceManager::AllocObjectSync("Effect/EffectCamera", effectraw->node());
    SceneEffect = camera->Get<EffectCamera>();
    effectraw->node().SetSize({1920, 1080}).SetLocalPosition(Vec3(0, 0, 0)).SetScale({0.41f, 0.41f, 0}).SendToBack();
    DebugEX::Log("执行创建场景特效了", camera->name);
  }
  SceneEffect->Open(static_cast<dravok::SceneEffect>(effect));
}

void UnitItemManager::DestroySecentEffect() {
  if (SceneEffect) std::exchange(SceneEffect, {})->node().Destroy();
}

void UnitItemManager::CreatUnitData(Handle<Line> /*line*/, Handle<ItemUnit> itemA, Handle<ItemUnit> itemb) {
  itemA->m_units.push_back(itemb);
  itemb->m_units.push_back(itemA);
}

}  // namespace dravok
