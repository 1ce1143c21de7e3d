#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/windows/letter/inquiry_item.h"
#include "board/windows/side_list_window.h"
#include "engine/widgets/text.h"

namespace dravok {

struct LetterItemDataCfg;

// The window of letters, notes and reports. It shows the card's document, colours the passages that the linked labels
// explain, and has the button with which the player investigates: that starts the story event of the card's task.
class LetterItemUI : public SideListWindow {
 public:
  std::map<int, const LetterItemDataCfg*> letterItemDataCfgs;
  const LetterItemDataCfg* NowLetterData = nullptr;
  // The card's title, and its document.
  Handle<Text> TitleText;
  Handle<Text> MainText;
  // As it was when the window opened.
  const TaskCfg* task = nullptr;
  Handle<InquiryItem> inquiryitem;
  // Shown while the event of an inquiry runs.
  Handle<CanvasGroup> thinkitemgroup;
  // The side label of the thought state. It is the window's own, not the pool's.
  Handle<SideWindowItem> thinksideitem;
  int m_letterdataid = 0;
  // Where the text starts: usually, and for the long document of card 309.
  Vec2 Npos{-510, 200};
  Vec2 Dpos{-510, 245};
  Handle<Node> CompleteObj;

  void InitData(int id, Handle<ClueItem> item) override;
  void OnClose() override;
  void OnEventEnd() override { eventing = false; }
  void Recycle() override;

  // The document that the card shows at the clock's time; `id` when the time makes no difference.
  int CheakTime(int id) const;
  void LoadLetterItem(int id);
  void SetMainText(const std::string& text);
  // A passage is marked "[1…]" to "[5…]".
  std::string GetHandleTextContent(const std::string& content) const;
  static std::string GetCutContent(const std::string& content, const std::string& id);
  std::string CutReplace(int index, const std::string& content, const std::string& cut) const;

  void CreateSideWind();
  // Finds `task`, and returns the linked labels that it needs.
  Labels GetTaskLabelItem();

  void InquiryEvent();
  void OpenThinkUI();
  void CloseThinkUI();
  void OpenInquiryItemState();
  void CloseInquiryItemState();

 private:
  void Created() override;

  // Runs `event`, a task or an event's id, with the window locked until the story gives it back.
  template <class Event>
  void Launch(Event event);
};

}  // namespace dravok
