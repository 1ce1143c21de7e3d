/*
 * Colours a timeline node by its lock state and, on a tap, asks whether to load its chapter.
 */
#include "shell/timeline/time_ui_label_item.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/menu/main_ui_manager.h"
#include "shell/state/game_manager.h"

namespace dravok {

void TimeUILabelItem::Setlcok(bool lockstate) {
  const Color color = UnlockColors[lockstate ? 0 : 1];
  UnlockImg->SetColor(color);
  MainText->SetColor(color);
  Lock = lockstate;
}

void TimeUILabelItem::BtnOnClick() {
  const GameManager& game = *GameManager::Instance();
  // Debug mode lets a locked node be opened too.
  if (Lock && !game.DebugMode) return;
  const std::string question = fmt::format("{} {} ", game.MaxAd ? "是否看广告载入章节" : "是否载入章节", Part);
  // Part is copied when the question opens, so the answer loads that page even if this item
  // changes meanwhile.
  MainUIManager::Instance()->OpenPop(
      "载入章节", question, [page = Part] { GameManager::Instance()->EnterChapter(page); }, nullptr);
}

}  // namespace dravok
