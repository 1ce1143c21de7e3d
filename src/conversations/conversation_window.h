#pragma once

#include <map>
#include <vector>

#include "board/windows/item_ui_base.h"
#include "engine/widgets/scroll_area.h"
#include "framework/config/table_rows.h"

namespace dravok {

class SideWindowItem;

// What the chat and the e-mail window share: a page of the chat table, the card's think rows, the side labels, and a
// close panel that is hidden while the other side writes.
class ConversationWindow : public ItemUIBase {
 public:
  Handle<CanvasGroup> closeCanvas;
  // A second way to close, shown with the close panel; optional.
  Handle<Button> AllClose;
  // All side labels show as active.
  bool openall = false;

  void OnClose() override;

  void OpenCloseUI();
  void CloseCloseUI();
  void OpenAllSide() { LightAllSides(true); }
  void CloseAllSide() { LightAllSides(false); }

  using ItemUIBase::GetTask;
  // The think row for a label, or null.
  const ChatTaskCfg* GetTask(int labelid) const;
  // The linked labels that the card's task names.
  Labels GetTaskLabelItem() const;
  void DoubtfulEvent(int /*point1*/, int /*point2*/) {}

 protected:
  void Created() override;
  // Takes the records of `page`, and the card's think rows.
  void LoadPage(int page);
  // Throws for a record that is not of the page.
  const ChatCfg& Record(int id) const;
  // The first time, lights all side labels; then lets the player leave.
  void OnTurnOver();
  void ScrollToBottom(Handle<ScrollArea> area, float seconds);
  virtual void Recycle();

  std::map<int, const ChatCfg*> nowchatcfgs;
  std::map<int, const ChatTaskCfg*> nowchattasks;
  std::vector<Handle<SideWindowItem>> sidewinds;

 private:
  void LightAllSides(bool lit);

  bool first = true;
};

}  // namespace dravok
