// What the story and the settings do to the board as a whole.
#include "board/drag_back_ground.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "engine/widgets/raw_image.h"
#include "framework/camera/effect_camera.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/resources/resource_manager.h"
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
    if (!HasLabel(id)) LayLabel(id, middle, Laying::kNearest, "", true);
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
    for (const int id : ids) GiveLabel(id);
    return;
  }
  std::size_t next = 0;
  for (const auto& [id, label] : Units(LabelItemsDic)) {
    if (target) LineUnitManager::Instance()->CreatLineUnit(target, label);
    RefreshLabelItem(id, ids.at(next++));
  }
}

void UnitItemManager::ResetItemPostions() {
  pan->RestRogin();
  Rect in_reach = node().LocalRect();
  in_reach.max.y -= kButtonRowHeight;
  for (const auto& [units, parent] :
       {std::pair(&ClueItemsDic, ClueItemParentTr), {&LabelItemsDic, LabelItemParentTr}}) {
    for (const auto& entry : *units) {
      const Handle<ItemUnit> unit = entry.second;
      // A chip that is docked in a card goes where the card goes.
      if (!unit || unit->node().Parent() != parent) continue;
      // A save brings a unit back wherever the player left it, which may be far out on a panned board; and a larger
      // board size carries the outer slots off the screen.
      const bool lost = !in_reach.Contains(Vec2(unit->BornPostion * UnitItemParent->Scale()));
      if (lost) Rehouse(*unit);
      tween::MoveLocal(unit->node(), unit->BornPostion, 0.25f);
    }
  }
}

void UnitItemManager::Rehouse(ItemUnit& unit) {
  const bool label = unit.node().Parent() == LabelItemParentTr;
  std::vector<int>& used = label ? AlreadyLabelBorns : AlreadyClueBorns;
  label ? RemoveAlreadLabelBorn(unit.AcquireBorn) : RemoveAlreadClueBorn(unit.AcquireBorn);
  const Spot spot = GetBorn(unit, std::nullopt, label ? LabelBorns : ClueBorns, used, true);
  if (spot.slot != ItemUnit::kNoSlot) used.push_back(spot.slot);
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
