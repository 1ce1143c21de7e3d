#include "board/puzzles/pass_key_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "conversations/mail/email_item_ui.h"
#include "framework/debug/debug_ex.h"
#include "story/script/mails.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

constexpr int kBackpackReply = 202;
constexpr int kKeyLabel = 215;
constexpr int kKeyReply = 204;
constexpr int kNoHelpReply = 205;
constexpr int kDecodedReply = 2013;
constexpr int kEncryptedVideoLabel = 216;
constexpr int kChipCard = 1;

// What the first recipient answers, by label.
const std::map<int, int> kFirstRecipientReplies{
    {201, kBackpackReply}, {202, 204}, {203, 2012}, {kEncryptedVideoLabel, kDecodedReply}};

}  // namespace

void EmailItemUI::DoSendMessage(int id, int mailindex) {
  // Nobody has anything to say about this label; the mailbox stays open for another.
  if (!script::kOutgoingMails.contains(id)) return OpenSendUI();
  int reply = kNoHelpReply;
  if (mailindex > 1) {
    reply = 0;
  } else if (id == kKeyLabel) {
    if (PassKeyManager::Instance()->IsTruePass(id, "#860")) reply = kKeyReply;
  } else if (mailindex == 0) {
    reply = kFirstRecipientReplies.at(id);
  }
  // The bag's reply puts the panel back through its event.
  const bool reopens = id != 201;
  DoTake(Record(reply).Content, mailindex, script::kOutgoingMails.at(id), [=, this] {
    OpenCloseUI();
    HandeleEvent(reply, mailindex);
    if (reopens) OpenSendUI();
  });
}

void EmailItemUI::HandeleEvent(int id, int mailindex) {
  ContainEvent(id, mailindex) ? OpenSendUI() : DoEvent(id, mailindex);
}

// The mailbox is not saved, so after a continue the bag's reply runs its event again: labels that the board holds
// already are not dealt twice.
void EmailItemUI::DoEvent(int id, int mailindex) {
  AddAlreadyTriggerEvent(id, mailindex);
  DebugEX::Log("邮件下标是", mailindex);
  UnitItemManager& board = *UnitItemManager::Instance();
  if (id == kDecodedReply) {
    board.DestroyLabelItem(kEncryptedVideoLabel);
    board.CreateCombinationItem(kChipCard, "视频监控");
  } else if (id == kNoHelpReply) {
    OpenSendUI();
  } else if (id == kBackpackReply && mailindex == 0) {
    TakeItemUI::Instance()->TakeWhenFree(script::kBackpackMailMonologue, Owned(this, [this] {
                                           UnitItemManager::Instance()->GiveLabel(204);
                                           UnitItemManager::Instance()->GiveLabel(205);
                                           OpenSendUI();
                                         }));
  }
}

}  // namespace dravok
