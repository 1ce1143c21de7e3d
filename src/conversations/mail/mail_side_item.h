#pragma once

#include "conversations/side/side_window_item.h"

namespace dravok {

class EmailItemUI;

// A side label of the e-mail window. A tap selects it as the thing to send.
class MailSideItem : public SideWindowItem {
 public:
  Handle<Image> SelectImg;
  Handle<EmailItemUI> emailitemui;

  void Init(int id, const std::string& text, int insert, Handle<LabelItem> label) override;
  void InitData(Handle<EmailItemUI> ui) { emailitemui = std::move(ui); }
  void OnRecycle() override;

  void ClickEvent() override;
  void OpenClickState() { Highlight(0.8f, 1.2f); }
  void CloseClickState() { Highlight(0, 1); }
  void RefreshMailSideItem();
  std::string GetMailContent() const;

 private:
  void Highlight(float alpha, float scale);
};

}  // namespace dravok
