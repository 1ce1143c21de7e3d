#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "conversations/conversation_window.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/text.h"

namespace dravok {

class CharacterItem;
class ChatItem;
class ChatSideItem;
class ChatThinkItem;
class ChooseItem;
class ContradUI;

// The window of every chat card. It plays records of the chat table: the partner's lines, one a second, and then the
// player's replies, each of which leads to the next record. Between records the player may ask about a linked label.
// The conversation stays in the window when it is closed, until the story resets it.
class ChatItemUI : public ConversationWindow {
 public:
  Handle<Text> MyName;
  Handle<Text> YouName;
  // The bubbles, oldest first.
  Handle<Node> Chatparent;
  Handle<ScrollArea> scrollRect;
  // The wash behind the think button.
  Handle<CanvasGroup> thinkcanvs;
  Handle<ChatThinkItem> thinkItem;
  Handle<CharacterItem> characterItem;
  Handle<ContradUI> contradUI;
  std::array<Handle<ChooseItem>, 2> chooseitems;
  // Shrinks a little while replies wait.
  Handle<Node> BackObj;
  // Shown while the partner writes.
  Handle<Node> Cover;
  // The side labels take taps.
  bool controlside = false;

  void InitData(int id, Handle<ClueItem> item) override;
  void OnFristOpen() override;
  void OnUIunfold() override;
  void OnClose() override;
  void OnDestroyUI() override;

  // Starts the conversation whose start tag has this key; 0 stands for the page's number.
  void InitData(int page, int borntalk);
  // Plays a record, and fires its event when it ends without a reply.
  void DoTake(int id, bool answers_enquiry = false);
  void OnChooseClick(int index);
  // A question about a label, and an enquiry that record `chatid` answers.
  void DoThink(Handle<ChatSideItem> item);
  void DoThink(int chatid, const std::string& m_content);
  void OnCompleteTask(Handle<ChatSideItem> item);
  void ResetUIData();

  void OpenThink();
  void CloseThink();
  void OpenContrad();
  void CloseContrad();
  void CloseChoose();
  // 1 is the player, 2 the partner.
  void SetCharacter(int camp);
  void OnclikEvent(int /*index*/) {}

  // `task` marks the bubble as a question.
  Handle<ChatItem> CreateMyChatItem(const std::string& take, bool task);
  void CreateYouChatItem(const std::string& take);
  void CreateWaitChatItem();
  void onSkipToBottomShow() { ScrollToBottom(scrollRect, 0.15f); }

 private:
  void Init();
  void CreateSideWind();
  void Recycle() override;

  Handle<ChatItem> CreateBubble(const std::string& path, const std::string& take);
  // Takes the turn, and the way out, from the player until the next record has been written.
  void AwaitPartner();
  void Ask(const std::string& question, Action answer);
  // The record that answers a question, and the one before it, tell whether two answers contradict each other.
  void Remember(int chatid);
  void ScrollSoon() {
    CallAfter(this, 0.3f, [this] { onSkipToBottomShow(); });
  }
  Sequence StartDoTake();
  void OfferReplies();
  void OpenChoose(int index, const std::string& content);
  void SelectChoose(int index, Action action);

  // In chat_events.cpp: what a conversation does to the story.
  void HandeleEvent(int id);
  // The answer to an enquiry also puts away the panel that asked it.
  void EndEnquiry(int id);
  void CheckDoubtfulpoint();
  void OnChatEvent(int id);
  void DoEvent(int eventid);
  void OnLeaveCard();
  // Closing the window now ends chapter 6.
  bool LeavingGoesOn() const { return card_id_ == 617 && b_the6specil; }
  static void TakeMid7();

  const ChatCfg* nowchatcfg = nullptr;
  // The record answers an enquiry.
  bool answers_enquiry_ = false;
  // How many lines of the record are out; nothing once it has been written. A close interrupts it; an opening goes on.
  std::optional<std::size_t> written_;
  RunningSequence writing_;
  bool partners_turn_ = false;
  bool open_ = false;
  // The card's id when the window opened.
  int card_id_ = 0;

  std::vector<Handle<ChatItem>> chatchooses;
  // The side label of the latest question.
  Handle<ChatSideItem> chatSideItem;
  // The records that answered the last two questions.
  int lastThink = 0;
  int nowThink = 0;
  // The contradiction panel is open.
  bool b_doubtful = false;
  // The conversation starts anew after the next close.
  bool b_reset = false;
  // Closing the window on the last chat of chapter 6 ends the chapter.
  bool b_the6specil = false;
};

}  // namespace dravok
