/*
 * Gives the small screen components their reactions to taps, ticks, toggles and buttons; closing
 * and opening go through UIBase and UIManager.
 */
#include "framework/screens/screen_parts.h"

#include "engine/time/clock.h"
#include "engine/widgets/toggle.h"
#include "framework/screens/ui_manager.h"

namespace dravok {

void UIModelBG::InitBG(Handle<UIBase> ui, bool clickClose) {
  m_ui = ui;
  m_clickClose = clickClose;
  node().Stretch();
}

void UIModelBG::OnClick() {
  // The handle is tested because the screen may already be gone.
  if (m_clickClose && m_ui) m_ui->Close();
}

void TipMessageUI::Tick() {
  m_lifeTime -= clock::UnscaledDelta();
  // At exactly zero the toast stays for one more tick.
  if (m_lifeTime < 0) node().Destroy();
}

void UIToggleView::Created() {
  node().Get<Toggle>()->on_change.Add(this, [this](bool on) { NoCheck->SetActive(!on); });
}

void DebugUI::OnOpen() {
  // An earlier close has left the frame invisible.
  frameCanvasGroup().SetAlpha(1);
  frameCanvasGroup().interactable = true;
}

void TestUi::Started() {
  node().Get<Button>()->on_click.Add(this, [] { UIManager::OpenUI<DebugUI>(); });
}

}  // namespace dravok
