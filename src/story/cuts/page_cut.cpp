#include "story/cuts/page_cut.h"

#include <cmath>

#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace dravok {

void PageCut::Tick() {
  if (OpenLoad) LoadIng();
}

void PageCut::LoadIng() {
  if (OpenNext) return;
  NextTime -= clock::Delta();
  // Within half a turn of where it comes to rest, so that it does not unwind every turn that it has made.
  IconObj->SetRotation(Loadrotation.z + std::remainder(IconObj->Rotation() + speed - Loadrotation.z, 360.f));
  if (NextTime > 0) return;

  loadsignTx->SetText(" next");
  tween::Rotate(IconObj, Loadrotation.z, 0.5f);
  tween::MoveLocalX(IconObj, 140, 0.5f);
  OpenNext = true;
  NextTime = kLoadingSeconds;
}

}  // namespace dravok
