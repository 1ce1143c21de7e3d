/*
 * Each frame, derives the backdrop's opacity and pointer blocking from the screens that are active
 * above it.
 */
#include "story/cuts/curtain.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/node.h"

namespace dravok {

void Curtain::Tick() {
  float cover = 0;
  bool holding = false;
  for (const Handle<Node>& shown : screens) {
    if (!shown->ActiveInHierarchy()) continue;
    const Handle<CanvasGroup> own = shown->Get<CanvasGroup>();
    // A screen without a group counts as opaque. Alphas of 0.3 and 0.8 give a cover of 0.8.
    cover = std::max(cover, own ? own->Alpha() : 1.f);
    holding = holding || !own || (own->Alpha() > 0 && !own->FadingAway());
  }
  group->SetAlpha(cover);
  if (group->catches_pointer != holding) group->catches_pointer = holding;
  cloth->SetColor(screen::Background());
}

}  // namespace dravok
