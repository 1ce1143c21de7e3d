/*
 * Moves a unit with the pointer and settles what its drop does. While a drag lasts, the unit's own
 * images are closed to the pointer, and `currentObj` holds the unit or stone hovered over. A drop
 * on another unit pushes that one away; a drop on the stone may use up a label. `Recycle` restores
 * the resting state, whether the drag ended properly or `Tick` found the pointer released.
 */
#include "board/units/drag.h"

#include <algorithm>
#include <utility>

#include "board/lines/line.h"
#include "board/registry/unit_item_manager.h"
#include "board/registry/unit_placement.h"
#include "board/units/clue_item.h"
#include "engine/input/input.h"
#include "framework/debug/debug_ex.h"
#include "shell/host/game_base.h"
#include "story/stone/stone_clue_item.h"

namespace dravok {
namespace {

constexpr int kStoneChapter = 5;

bool InStoneChapter() { return GameBase::Instance() && GameBase::Instance()->Part == kStoneChapter; }

}  // namespace

void Drag::Created() { m_itemunit = node().Get<ItemUnit>(); }

// A drag gets no end when its unit starts to fade under the finger, as a label that changes its id does.
void Drag::Tick() {
  if (dragging_ && !input::PointerHeld()) Recycle();
}

void Drag::DragBegan(const PointerEvent& event) {
  dragging_ = true;
  ModifyNodeImageRaycast(false);
  node().BringToFront();
  // Keeps the grip where the finger took hold: a unit at (100, 50) pressed at (90, 40) stays (10,
  // 10) ahead of the pointer.
  offset = Vec2(node().WorldPosition()) - event.position;
  if (m_itemunit) m_itemunit->OnDragBegin();
}

void Drag::Dragged(const PointerEvent& event) {
  node().SetWorldPosition(event.position + offset);
  Hover(event.hit);
  if (m_itemunit) m_itemunit->OnDrag();
}

void Drag::DragEnded(const PointerEvent& event) {
  EndDrag(event.position);
  // The drop may just have destroyed this unit on the stone, hence the second look.
  if (m_itemunit && !m_itemunit->Leaving()) m_itemunit->OnDragEnd();
}

void Drag::EndDrag(Vec2 pos) {
  // Picked before `Recycle`, which opens the unit's own images to the pointer again and could make
  // it its own target.
  const Handle<Node> target = Pick(pos);
  Recycle();
  if (!target) return;
  DebugEX::Log(target->tag, target->name);
  if (target->tag == kUnitTag) {
    if (const Handle<Drag> other = target->Parent()->Get<Drag>()) Bounce(other);
  } else if (target->tag == kStoneTag && FeedsStone()) {
    UnitItemManager::Instance()->DestroyLabelItem(m_itemunit->ID);
  }
}

void Drag::Recycle() {
  dragging_ = false;
  EndHover();
  ModifyNodeImageRaycast(true);
}

void Drag::Hover(Handle<Node> picked) {
  if (!picked || (picked->tag != kUnitTag && picked->tag != kStoneTag)) return EndHover();
  // A hover already held is kept, so the stone is not told to darken at each move.
  if (currentObj) return;
  currentObj = picked;
  if (const auto stone = HoveredStone()) stone->OnStateDrakChange();
}

void Drag::EndHover() {
  // Must come before the reset, as `HoveredStone` reads `currentObj`.
  if (const auto stone = HoveredStone()) stone->OnStateWhiteChange();
  currentObj = nullptr;
}

bool Drag::FeedsStone() const { return InStoneChapter() && m_itemunit && !m_itemunit.As<ClueItem>(); }

Handle<StoneClueItem> Drag::HoveredStone() const {
  if (!currentObj || currentObj->tag != kStoneTag || !FeedsStone()) return nullptr;
  return currentObj->Parent()->Get<StoneClueItem>();
}

// A unit pushed towards an edge stops short of it, and of the buttons, so that the player can still reach it.
void Drag::Bounce(Handle<Drag> active) {
  // The push starts from the dropped unit's place, not from where the other one lay.
  Vec3 to = node().LocalPosition() + CalcBounceDestPos(node(), active->node());
  // The board keeps its units in view and off each other; a report's answers stand where the push leaves them.
  const auto board = UnitItemManager::Instance();
  const Handle<Node> plane = active->node().Parent();
  if (board && active->m_itemunit && (plane == board->ClueItemParentTr || plane == board->LabelItemParentTr)) {
    to = UnitPlacement(*board).KeptInView(*active->m_itemunit, to);
  }
  tween::MoveLocal(active->node(), to, 0.3f);
}

Vec3 Drag::CalcBounceDestPos(Handle<Node> rt1, Handle<Node> rt2) {
  const auto place = [](Handle<Node> rect) { return rect ? rect->LocalPosition() : Vec3(0, 0, 0); };
  const Vec3 apart = place(rt2) - place(rt1);
  // Two units on the same spot give no direction to divide out, so the push goes straight up.
  const Vec3 direction = Length(apart) > 0.00001f ? apart / Length(apart) : Vec3(0, 1, 0);
  const bool measured = rt1 && rt2;
  // A quarter of both diagonals together: two units of 300 by 400 have diagonals of 500, which
  // gives 250. The clamp below then holds the vertical part to 200, half the first one's height.
  const float distance = measured ? (Length(rt1->Size()) + Length(rt2->Size())) / 4 : bounceDistance;
  const float reach = measured ? rt1->Size().y / 2 : 0;
  const Vec3 push = direction * distance;
  return {push.x, std::clamp(push.y, -reach, reach), push.z};
}

void Drag::UpdateLineFrame() {
  for (const Handle<Line>& line : m_line) line->DrawLine();
}

void Drag::ModifyNodeImageRaycast(bool isOpen) {
  for (const Handle<Image>& image : images) image->catches_pointer = isOpen;
}

}  // namespace dravok
