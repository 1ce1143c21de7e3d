/*
 * Tints the background over time or resets it at once.
 */
#include "story/stone/item_back_ui.h"

#include "engine/time/timed_work.h"
#include "engine/time/tween.h"

namespace dravok {

// An index other than 0 or 1 throws.
void ItemBackUI::DoColor(int index, Action action) {
  tween::Tint(image, colors.at(index), 2).OnComplete(this, std::move(action));
}

void ItemBackUI::DoWhite() {
  // The wait starts after the tint, so darkness is back after 0.2 + 2 + 0.2 = 2.4 seconds.
  tween::Tint(image, colors[kLight], 0.2f).OnComplete(this, [this] { CallAfter(this, 2, [this] { DoBlack(); }); });
}

void ItemBackUI::DoBlack() { tween::Tint(image, colors[kDark], 0.2f); }

void ItemBackUI::Restore() {
  image->SetColor(colors[kDark]);
  m_canvasgroup->SetAlpha(1);
}

}  // namespace dravok
