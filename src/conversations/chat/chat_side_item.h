#pragma once

#include "conversations/side/side_window_item.h"
#include "engine/widgets/button.h"

namespace dravok {

class ChatItemUI;

// A side label of the chat window. A tap selects it as the thing to ask about.
class ChatSideItem : public SideWindowItem {
 public:
  Handle<Button> btn;
  // What catches the pointer for `btn`.
  Handle<Node> btnrect;
  Handle<Node> BackRect;
  Handle<Button> thinkBtn;
  // The think mark.
  Handle<Node> thinkObj;
  bool select = false;
  // A bar that sweeps the label when its title changes.
  Handle<Node> refreshImgRect;

  void Init(int id, const std::string& text, int insert, Handle<LabelItem> label) override;
  void OnRecycle() override;

  void RefreshBackImg();
  void ClickEvent();
  void ClickThinkBtn();
  void CloseSelect();
  void SetCanSelectState() { OpenEnable(true); }
  void SetNoCanState() { OpenEnable(false); }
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
