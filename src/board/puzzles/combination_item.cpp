/*
 * Lets the player drag a chip onto a card, where it docks. A drag puts the node back on the board
 * and tracks the card under the pointer in `currentclueitem`; the drop moves that card into
 * `ownclue` and starts a short tween. The chip becomes the card's child and reads as inserted only
 * when that tween ends. `Undock` takes all of this back when the chip or its card leaves.
 */
#include "board/puzzles/combination_item.h"

#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/debug/debug_ex.h"

namespace dravok {
namespace {

constexpr Vec3 kDockOffset{30, -30, 0};

}  // namespace

void CombinationItem::Created() {
  ItemUnit::Created();
  Btn->on_click.Add(this, [this] { BtnOnClick(); });
  NormalState();
}

void CombinationItem::OnCreat() {
  ItemUnit::OnCreat();
  tween::Fade(canvasGroup, 1, 0.5f);
}

void CombinationItem::Leave() {
  Undock();
  tween::Fade(canvasGroup, 0, 0.5f).OnComplete(this, [this] {
    UnitItemManager::Instance()->RemoveAlreadClueBorn(AcquireBorn);
    node().Destroy();
  });
}

// The chip must not go to the pool with its card.
void CombinationItem::Tick() {
  if (ownclue && ownclue->Leaving()) Undock();
}

void CombinationItem::Undock() {
  TakeOut();
  ownclue = nullptr;
  NormalState();
}

void CombinationItem::TakeOut() {
  // Killed first, since a docking tween that still ran would parent the chip to the card again on
  // completion.
  docking_.Kill();
  node().SetParent(UnitItemManager::Instance()->ClueItemParentTr, Keep::kPlaceOnScreen);
}

void CombinationItem::ChangeSelectState() {
  ItemUnit::ChangeSelectState();
  select = true;
}

void CombinationItem::ChangeNormalState() {
  ItemUnit::ChangeNormalState();
  select = false;
}

void CombinationItem::BtnOnClick() {
  // `select` is read before the manager is told of the tap, so the tap is judged by the state it
  // found.
  if (select) OnSelectClick();
  UnitItemManager::Instance()->ChangeNowItemUnit(this);
}

void CombinationItem::OnSelectClick() {
  UnitUIManager::Instance()->OpenVideoItemUI(ID, ownclue ? ownclue->labelitems : ItemUIBase::Labels{}, ownclue);
}

void CombinationItem::InsertState() {
  signimg->SetColor(signcolors[1]);
  StateText->SetText("已插入");
}

void CombinationItem::NormalState() {
  signimg->SetColor(signcolors[0]);
  StateText->SetText("未插入");
}

void CombinationItem::DragBegan(const PointerEvent& event) {
  // With its own image out of the way, `Pick` can find the card beneath the chip.
  ModifRaycast(false);
  // It still says where it was until the drop says where it is.
  TakeOut();
  node().BringToFront();
  offset = Vec2(node().WorldPosition()) - event.position;
}

void CombinationItem::Dragged(const PointerEvent& event) {
  node().SetWorldPosition(event.position + offset);
  const Handle<Node> hit = Pick(event.position);
  if (hit) DebugEX::Log("触碰到的物体是", hit->name);
  // The tagged node is a child of the card, hence `Parent()`. Off any card this becomes null, so a
  // card merely passed over is forgotten.
  currentclueitem = hit && hit->tag == "Item" ? hit->Parent()->Get<ClueItem>() : nullptr;
}

void CombinationItem::DragEnded(const PointerEvent&) {
  ModifRaycast(true);
  ownclue = std::exchange(currentclueitem, nullptr);
  if (!ownclue) return NormalState();
  docking_ = tween::MoveLocal(node(), ownclue->node().LocalPosition() + kDockOffset, 0.2f).OnComplete(this, [this] {
    node().SetParent(ownclue->node(), Keep::kPlaceOnScreen);
    InsertState();
  });
}

}  // namespace dravok
