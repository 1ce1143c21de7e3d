/*
 * Fades a report window in, and runs its first-time setup on the first InitData only.
 */
#include "story/reports/white_item_ui_base.h"

#include "engine/time/tween.h"

namespace dravok {

void WhiteItemUIBase::OnOpen() { tween::Fade(canvasGroup, 1, 0.3f); }

void WhiteItemUIBase::InitData(int id) {
  m_id = id;
  if (!firstopenUI) return;
  OnFristOpen();
  firstopenUI = false;
}

}  // namespace dravok
