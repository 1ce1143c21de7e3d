/*
 * Changes the shared San value in steps of 10 and shows it on a smaller scale. A button only opens
 * a dialog; its confirmation closes the dialog, applies the change and redraws the text.
 */
#include "board/windows/thought/reason_item_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "board/windows/unit_ui_manager.h"
#include "shell/state/game_manager.h"

namespace dravok {

void ReasonItemUI::Created() {
  ItemUIBase::Created();
  AddValBtn->on_click.Add(this, [this] { Confirm("点击确定播放广告增加一点理智", &ReasonItemUI::AddValClick); });
  DecValBtn->on_click.Add(this, [this] { Confirm("点击确定播放广告减少一点理智", &ReasonItemUI::DecValClick); });
}

// `change` is the method that the confirmation runs, so both buttons share one path.
void ReasonItemUI::Confirm(const std::string& question, void (ReasonItemUI::*change)()) {
  const Action yes = [this, change] {
    UnitUIManager::Instance()->ClosePop();
    (this->*change)();
  };
  UnitUIManager::Instance()->OpenPop("查看提示", question, Owned(this, yes));
}

void ReasonItemUI::OnOpen(const Labels& data) {
  ItemUIBase::OnOpen(data);
  RefreshSeasonText();
}

void ReasonItemUI::Change(float by) {
  GameManager::Instance()->San += by;
  RefreshSeasonText();
}

void ReasonItemUI::RefreshSeasonText() {
  // In whole tenths, so that nothing shows as "-0.0".
  const long tenths = std::lround(GameManager::Instance()->San / 10 + 3);
  // San at 0 gives 3 tenths and shows as 0.3; a step of 10 moves it to 0.4, and -30 shows as 0.0.
  ReasonText->SetText(fmt::format("{:.1f}", static_cast<double>(tenths) / 10));
}

}  // namespace dravok
