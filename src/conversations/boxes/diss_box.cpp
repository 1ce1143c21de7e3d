/*
 * Brings a box forward with a message or lets it rest. Tweens ease the changes, while Tick
 * computes the sway frame by frame, and the swaying flag decides which of the two turns the box.
 */
#include "conversations/boxes/diss_box.h"

#include <cmath>

#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"

namespace dravok {
namespace {

constexpr float kChangeSeconds = 0.4f;
constexpr float kSwayDegrees = 3;

}  // namespace

void BoxItem::Tick() {
  if (!swaying) return;
  phase += clock::Delta();
  node().SetRotation(kSwayDegrees * std::sin(phase));
}

Handle<BoxItem> DissBox::FindBox(int boxid) const {
  if (boxid >= 0 && boxid < std::ssize(Boxs)) return Boxs[boxid];
  DebugEX::LogError("there is no box", boxid);
  return nullptr;
}

void DissBox::ActiveDissBox(int boxid, const std::string& message) {
  const Handle<BoxItem> box = FindBox(boxid);
  if (!box) return;
  tween::Scale(box->BackImg->node(), {1.85f, 1.85f, 1}, kChangeSeconds);
  tween::Rotate(box->node(), 0, kChangeSeconds);
  tween::MoveLocal(box->node(), boxactivepos[boxid], kChangeSeconds);
  tween::Tint(box->BackImg, colors[0], kChangeSeconds);
  box->ConText->node().SetActive(true);
  box->MesText->SetText(message).node().SetActive(true);
  // Stops Tick from writing the rotation, which would fight the tween to 0. With the phase at 0,
  // the next sway begins at sin 0 = 0, which is the upright position the tween ends in.
  box->swaying = false;
  box->phase = 0;
}

void DissBox::RecycleDissBox(int boxid) {
  const Handle<BoxItem> box = FindBox(boxid);
  if (!box) return;
  tween::Tint(box->BackImg, colors[1], kChangeSeconds);
  box->swaying = true;
  box->ConText->node().SetActive(false);
}

}  // namespace dravok
