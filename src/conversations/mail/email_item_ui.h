#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conversations/conversation_window.h"
#include "conversations/mail/mail_item.h"
#include "engine/time/timed_work.h"

namespace dravok {

class ChatSideItem;
class MailSideItem;

// A recipient's tab.
struct MaillinemanItem {
  Handle<CanvasGroup> canvasgroup;
  Handle<Button> Btn;
  Handle<Text> NameText;
};

// The mailbox. The player sends a linked label to one of several recipients, whose replies are records of the chat
// table. The mails stay for as long as the scene, and go on arriving while the window is closed.
class EmailItemUI : public ConversationWindow {
 public:
  // These three by recipient.
  std::vector<MaillinemanItem> maillinemanItems;
  std::vector<Handle<CanvasGroup>> MailPanels;
  std::vector<Handle<ScrollArea>> scrollRects;
  Handle<CanvasGroup> sendcanvs;
  Handle<Button> SendMailBtn;
  // The notice that nothing is selected.
  Handle<CanvasGroup> errorcavasgroup;
  Handle<Text> errorText;

  // `id` is the page of the chat table.
  void InitData(int id, Handle<ClueItem> item) override;
  void OnUIunfold() override { OpenCloseUI(); }
  void OnClose() override;
  void OnItemDestroy() override { IsFirstOpen = true; }

  void SelectMailItem(Handle<MailSideItem> item);
  void MailPlayerClick(int id);
  void SendClick();
  // Sends label `id` to a recipient.
  void DoSendMessage(int id, int mailindex);
  // Delivers record `id` to a recipient.
  void DoTake(int id, int index);
  // Sends `mytake`, and delivers the mails that answer it.
  void DoTake(std::vector<std::string> recovertake, int mailindex, const std::string& mytake, Action action);
  Handle<MailItem> CreateMailItem(int index, MailType type, const std::string& content);
  Handle<MailItem> CreateMailItem(int index, MailType type, const std::string& name, const std::string& content);
  void OnCompleteTask(Handle<ChatSideItem> item);
  void DestroyUIData() { AlreadyTriggerEvent.clear(); }

  void OpenSendUI() { tween::ShowAndFade(sendcanvs, 0.5f); }
  void CloseSendUI() { tween::FadeAndHide(sendcanvs, 0.2f); }
  void OpenError();
  void CloseError();
  void onSkipToBottomShow() { ScrollToBottom(scrollRects.at(CurrentMailIndex), 0.1f); }
  void ScrollSoon() {
    CallAfter(this, 0.3f, [this] { onSkipToBottomShow(); });
  }

 private:
  void Created() override;
  void InitData(int page);
  void CreateSideWind();
  void SetMailNameItem(int count);
  void SetMailPlayerName(int index, const std::string& content);
  void ChangeMailPanel(int index);
  // Delivers the mails one a second.
  void StartDoTake(int index, std::vector<std::string> contents, Action endAction);
  Handle<MailItem> SpawnMail(int index);

  // In mail_replies.cpp: who answers what, and what that does to the board.
  void HandeleEvent(int id, int mailindex);
  bool ContainEvent(int id, int mailindex) const { return AlreadyTriggerEvent.contains({id, mailindex}); }
  void AddAlreadyTriggerEvent(int id, int mailindex) { AlreadyTriggerEvent.insert({id, mailindex}); }
  void DoEvent(int id, int mailindex);

  // The first record of each recipient.
  std::vector<int> bornids;
  bool IsFirstOpen = true;
  Handle<MailSideItem> CurrentmailItem;
  int CurrentMailIndex = 0;
  bool b_error = false;
  // Pairs of a reply record and its recipient.
  std::set<std::pair<int, int>> AlreadyTriggerEvent;
};

}  // namespace dravok
