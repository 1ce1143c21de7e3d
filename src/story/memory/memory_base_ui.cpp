/*
 * Animates a corner panel between folded and unfolded. A tap on a plate unfolds it; from there the
 * player either changes the layer, which is stored in GameManager and passed to GameEvent to swap
 * the cards, or folds the panel with the layer unchanged. MemoryClick, ChangeMemory and CloseClick
 * share `runing`: they return while it is set, and the callback of the closing slide or the
 * opening one clears it. SetMemory skips the animation and puts the parts straight at rest.
 */
#include "story/memory/memory_base_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "board/windows/unit_ui_manager.h"
#include "engine/core/node.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"

namespace dravok {
namespace {

constexpr Vec3 kPlateAside{20, 0, 0};
constexpr float kPlateSeconds = 0.3f;
constexpr float kSlideSeconds = 0.5f;

Memory Other(Memory memory) { return memory == Memory::Shallow ? Memory::Deep : Memory::Shallow; }

void PlaceAtX(Node& node, float x) { node.SetLocalPosition(Vec2{x, node.LocalPosition().y}); }

}  // namespace

void MemoryBaseUI::Started() {
  shallowBtn->on_click.Add(this, [this] { MemoryClick(Memory::Shallow); });
  deepBtn->on_click.Add(this, [this] { MemoryClick(Memory::Deep); });
  SwitchBtn->on_click.Add(this, [this] { ChangeMemory(); });
  CloseBtn->on_click.Add(this, [this] { CloseClick(); });
  ReasonBtn->on_click.Add(this, [] { UnitUIManager::Instance()->OpenReasonItemUI(); });
}

void MemoryBaseUI::MemoryClick(Memory memory) {
  if (runing) return;
  CloseAllBtn();
  ExpanMemory(memory);
}

void MemoryBaseUI::ExpanMemory(Memory memory) {
  runing = true;
  tween::MoveLocal(Plate(Other(memory))->SetActive(true), kPlateAside, kPlateSeconds);
  switchtw.Kill();
  switchtw = tween::MoveLocalX(switchItemObj->SetActive(true), 0, kSlideSeconds);
  // The plate moves for 0.3 seconds and the slides for 0.5, so taps count again only when
  // everything is in place.
  tween::MoveLocalX(SyncUiObj->SetActive(true), 0, kSlideSeconds).OnComplete(this, [this] { runing = false; });
  RefreshReson();
}

void MemoryBaseUI::ChangeMemory() {
  if (runing) return;
  const Memory memory = Other(GameManager::Instance()->memory);
  // The layer is stored before OnMemoryChange runs, so whatever reads it from GameManager during
  // the swap finds the new one.
  ChangeMemory(memory);
  OpenAllBtn();
  DoIcon(memory);
  GameEvent::Instance()->OnMemoryChange(static_cast<int>(memory));
  tween::MoveLocalX(SyncUiObj, kSyncHiddenX, kSlideSeconds);
}

void MemoryBaseUI::ChangeMemory(Memory memory) {
  runing = true;
  GameManager::Instance()->memory = memory;
  // The new plate slides home on top of the old one, which is hidden only when covered. Hidden at
  // once, it would leave the corner empty during the slide.
  Plate(memory)->BringToFront();
  tween::MoveLocal(Plate(memory), kPlateRest, kPlateSeconds).OnComplete(this, [old = Plate(Other(memory))] {
    old->SetActive(false);
  });
  SlideSwitchAway();
}

void MemoryBaseUI::CloseClick() {
  if (runing) return;
  // The panel takes no taps until the switch has gone: the other plate is on its way home, to be hidden there, and a
  // tap that opened the switch from it, or switched to it, would leave the panel without a plate to tap.
  runing = true;
  SlideSwitchAway();
  BackMemory(GameManager::Instance()->memory);
  OpenAllBtn();
}

// The mirror of ChangeMemory(Memory): the plate of the current layer stays, and the other one goes
// back to rest and is hidden there.
void MemoryBaseUI::BackMemory(Memory memory) {
  const Handle<Node> other = Plate(Other(memory));
  tween::MoveLocal(other, kPlateRest, kPlateSeconds).OnComplete(this, [other] { other->SetActive(false); });
  tween::MoveLocalX(SyncUiObj, kSyncHiddenX, kSlideSeconds);
}

// Hides SyncUiObj as well but does not move it: both callers' paths slide it out over the same
// half second. Without that slide it would vanish in place, and still be at 0 when next unfolded.
void MemoryBaseUI::SlideSwitchAway() {
  switchtw.Kill();
  switchtw = tween::MoveLocalX(switchItemObj, kSwitchHiddenX, kSlideSeconds).OnComplete(this, [this] {
    switchItemObj->SetActive(false);
    SyncUiObj->SetActive(false);
    runing = false;
  });
}

void MemoryBaseUI::DoIcon(Memory memory) {
  icongroup->node().SetActive(true);
  tween::Fade(icongroup, 0.8f, 0.2f);
  icon->SetSprite(sprites.at(static_cast<size_t>(memory)));
  tween::Rotate(icon->node(), 45, 0.5f).OnComplete(this, [this] {
    // The turn is undone after the fade, when the icon can no longer be seen, so that the next
    // switch starts from 0 degrees.
    tween::FadeAndHide(icongroup, 0.2f).OnComplete(this, [this] { icon->node().SetRotation(0); });
  });
}

void MemoryBaseUI::DefalutMemory() { SetMemory(Memory::Shallow); }

void MemoryBaseUI::SetMemory(Memory memory) {
  GameManager::Instance()->memory = memory;
  // A move that is still under way would undo the layout.
  for (const auto& part : {shallowMemoryItemObj, deepMemoryItemObj, switchItemObj, SyncUiObj}) tween::Kill(part.Get());
  Plate(memory)->SetActive(true).SetLocalPosition(kPlateRest).BringToFront();
  Plate(Other(memory))->SetActive(false).SetLocalPosition(kPlateRest);
  PlaceAtX(switchItemObj->SetActive(false), kSwitchHiddenX);
  PlaceAtX(*SyncUiObj, kSyncHiddenX);
  runing = false;
  OpenAllBtn();
}

void MemoryBaseUI::RefreshReson() {
  // Rounded through a whole number, so that a reading just below zero does not show as "-0.0".
  const long tenths = std::lround(GameManager::Instance()->San / 10 + 3);
  // With San at 20, `tenths` is 5 and the text reads 0.5; at -30 it is 0 and reads 0.0.
  ReasonValText->SetText(fmt::format("{:.1f}", static_cast<double>(tenths) / 10));
}

void MemoryBaseUI::OpenAllBtn() {
  shallowBtn->node().SetActive(true);
  deepBtn->node().SetActive(true);
  RefreshReson();
}

void MemoryBaseUI::CloseAllBtn() {
  shallowBtn->node().SetActive(false);
  deepBtn->node().SetActive(false);
}

std::vector<Rect> MemoryBaseUI::Unfolded() const {
  // `part`'s rectangle with `slide` moved to `to`, in its parent's plane.
  const auto moved = [](const Node& part, const Node& slide, Vec2 to) {
    const Node& parent = *slide.Parent();
    // A part moves as far as the slide that carries it, so its rectangle is shifted by the slide's
    // remaining way, in world units. A switch at -312 has 312 of its parent's units to go; one
    // already at 0 gets no shift.
    const Vec2 by = parent.LocalToWorld(to) - parent.LocalToWorld(Vec2(slide.LocalPosition()));
    const Rect at = part.WorldRect();
    return Rect{at.min + by, at.max + by};
  };
  // The shallow plate stands for either one, since both unfold to kPlateAside.
  const Node& plate = *Plate(Memory::Shallow);
  const float switch_y = switchItemObj->LocalPosition().y, sync_y = SyncUiObj->LocalPosition().y;
  return {moved(plate, plate, Vec2(kPlateAside)), moved(SwitchBtn->node(), *switchItemObj, {0, switch_y}),
          moved(CloseBtn->node(), *switchItemObj, {0, switch_y}), moved(ReasonBtn->node(), *SyncUiObj, {0, sync_y})};
}

Handle<Node> MemoryBaseUI::Plate(Memory memory) const {
  return memory == Memory::Shallow ? shallowMemoryItemObj : deepMemoryItemObj;
}

}  // namespace dravok
