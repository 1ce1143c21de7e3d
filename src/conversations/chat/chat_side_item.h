#pragma once

#include "conversations/side/side_window_item.h"

namespace dravok {

class ChatItemUI;

// A side label of the chat window. A tap selects it as the thing to ask about.
class ChatSideItem : public SideWindowItem {
 public:
  // What catches the pointer for `btn`.
  Handle<Node> btnrect;
  Handle<Button> thinkBtn;
  // The think mark.
  Handle<Node> thinkObj;
  bool select = false;
  // A bar that sweeps the label when its title changes.
  Handle<Node> refreshImgRect;

  void Init(int id, const std::string& text, int insert, Handle<LabelItem> label) override;
  void OnRecycle() override;

  void RefreshBackImg();
  void ClickEvent() override;
  void ClickThinkBtn();
  void CloseSelect();
  void OpenThink() { thinkObj->SetActive(true); }
  void CloseThink() { thinkObj->SetActive(false); }
  void OnSelectFalse() { select = false; }
  // `action` runs when the bar covers the label.
  void OpenRefresh(Action action);

 private:
  void Created() override;

  Handle<ChatItemUI> chatItemUI;
};

}  // namespace dravok
