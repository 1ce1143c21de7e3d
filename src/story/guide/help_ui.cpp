/*
 * Fills the pop-up with a text, and fades it away on CloseBtn.
 */
#include "story/guide/help_ui.h"

namespace dravok {

void HelpUI::Created() {
  CloseBtn->on_click.Add(this, [this] { tween::FadeAndHide(canvasGroup, 0.4f); });
}

void HelpUI::Open(const std::string& content) { ContentText->SetText(content); }

}  // namespace dravok
