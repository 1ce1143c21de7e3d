#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/windows/item_ui_base.h"
#include "board/windows/role/role_panels.h"

namespace dravok {

class TextTool;
struct ChatCfg;

// The first meeting with R, in chapter 2: he is found, he talks, and a summary lists what the player has gained. The
// window can be left only at its end.
class RoleUnlockUI : public ItemUIBase {
 public:
  // The record of ChatCfg that the talk begins with.
  static constexpr int kFirstRecord = 20010;

  Handle<RoleUnlockItemUI> roleUnlockItemUI;
  RoleChatItem rolechatitem;
  SumUpItem sumUpItem;
  Handle<Button> NextBtn;
  Handle<Button> StartTakeBtn;
  Handle<TextTool> textTool;

  void OnOpen(const Labels& data) override;
  // `id` is the role; only role 1 has a talk.
  void InitData(int id, Handle<ClueItem> item) override;
  void OnClose() override;
  void OnRecycle() override;

 private:
  void Created() override;
  void InitData(int page);
  void OpenUnlockRole(int id);
  void OnStartClick();
  // Starts a record, and types its current line.
  void DoTake(int id);
  void DoTake();
  void OnTakeStart(int id);
  void OnLineTyped();
  void OnNextClick();
  void OnChooseClick(int index);
  void OnCompleteTask();
  void ShowChoices();
  void HideChoices();
  Sequence OnFinsh();

  std::map<int, const ChatCfg*> nowchatcfgs;
  const ChatCfg* nowchatcfg = nullptr;
  int TSignIndex = 0;
  // The script has ended: the next button leads to the summary.
  bool Finsh = false;
  // The next button goes on to `MidNextId`, the record after a single reply.
  bool HaveNext = false;
  int MidNextId = 0;
  // The summary's lines.
  std::vector<std::string> finshcreates;
};

class SurveyItemUI : public Component {};

}  // namespace dravok
