#include "story/cuts/curtain.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/node.h"

namespace dravok {

void Curtain::Tick() {
  bool any = false;
  float cover = 0;
  for (const Handle<Node>& shown : screens) {
    if (!shown->ActiveInHierarchy()) continue;
    const Handle<CanvasGroup> own = shown->Get<CanvasGroup>();
    const float alpha = own ? own->Alpha() : 1.f;
    // A screen that has faded out is gone, whether or not it was hidden afterwards.
    if (alpha <= 0) continue;
    any = true;
    cover = std::max(cover, alpha);
  }
  if (any) {
    fade_.Kill();
    // Never lower while a screen is up: the one that leaves fades over it, and the next comes in over it.
    if (cover > group->Alpha()) group->SetAlpha(cover);
  } else if (group->Alpha() > 0 && !fade_) {
    fade_ = tween::Fade(group, 0, kFadeSeconds);
  }
  cloth->SetColor(screen::Background());
}

}  // namespace dravok
