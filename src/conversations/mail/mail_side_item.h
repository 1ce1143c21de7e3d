#pragma once

#include "conversations/side/side_window_item.h"
#include "engine/widgets/button.h"

namespace dravok {

class EmailItemUI;

// A side label of the e-mail window. A tap selects it as the thing to send.
class MailSideItem : public SideWindowItem {
 public:
  Handle<Button> btn;
  Handle<Node> BackRect;
  Handle<Image> SelectImg;
  Handle<EmailItemUI> emailitemui;

  void InitData(Handle<EmailItemUI> ui) { emailitemui = std::move(ui); }
  void OnRecycle() override;

  void ClickEvent();
  void OpenClickState() { Highlight(0.8f, 1.2f); }
  void CloseClickState() { Highlight(0, 1); }
  void SetCanSelectState() { OpenEnable(true); }
  void SetNoCanState() { OpenEnable(false); }
  void RefreshMailSideItem();
  std::string GetMailContent() const;

 private:
  void Created() override;
  void Highlight(float alpha, float scale);
};

}  // namespace dravok
