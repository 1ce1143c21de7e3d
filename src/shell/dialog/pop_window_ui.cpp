#include "shell/dialog/pop_window_ui.h"

namespace dravok {

void PopWindowUI::Open(std::string Title, std::string Content, Action yesclick, Action noclick) {
  tween::ShowAndFade(canvasGroup, 0.3f);
  TitleText->SetText(std::move(Title));
  ContentText->SetText(std::move(Content));
  // The dialog may still be fading out from another question, whose actions must not answer this one.
  Unbind();
  if (yesclick) Bind(*YesBtn, std::move(yesclick));
  Bind(
      *NoBtn, noclick ? std::move(noclick) : [this] { OnClose(); });
}

void PopWindowUI::OnClose() {
  tween::FadeAndHide(canvasGroup, 0.3f).OnComplete(this, [this] { Recycle(); });
}

void PopWindowUI::Recycle() {
  canvasGroup->SetAlpha(0);
  Unbind();
  node().SetActive(false);
}

void PopWindowUI::Bind(Button& button, Action answer) { button.on_click.Add(this, std::move(answer)); }

void PopWindowUI::Unbind() {
  YesBtn->on_click.Clear();
  NoBtn->on_click.Clear();
}

}  // namespace dravok
