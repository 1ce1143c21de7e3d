/*
 * Runs the mail window, with a tab and a scrolling list for each correspondent and a row of labels
 * to send. The first opening reads the page's entry for the names and first records, and plays the
 * first correspondent's mails; the others wait until their tab is opened. Both forms of DoTake end
 * in StartDoTake, which posts one mail at a time and calls itself through timers until none is
 * left. CurrentMailIndex and CurrentmailItem hold the open tab and the chosen label, and SendClick
 * sends from these two.
 */
#include "conversations/mail/email_item_ui.h"

#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/mail/mail_side_item.h"
#include "engine/app/engine.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/layout.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/parsing.h"
#include "framework/utils/tool_ex.h"

namespace dravok {
namespace {

// A list that has grown beyond this loses its two oldest mails at the next send.
constexpr int kMailLimit = 8;

}  // namespace

void EmailItemUI::Created() {
  ConversationWindow::Created();
  Engine::Current().target_frame_rate = 120;
  SendMailBtn->on_click.Add(this, [this] { SendClick(); });
}

void EmailItemUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  closeCanvas->node().SetActive(false);
  InitData(id);
  CreateSideWind();
}

void EmailItemUI::InitData(int page) {
  // Opening the window again keeps the mails already there, and does not add a second click
  // handler to each tab.
  if (!std::exchange(IsFirstOpen, false)) return;
  LoadPage(page);
  for (const auto& entry : nowchatcfgs) {
    // "page/names/first records"
    const std::vector<std::string> tag = Split(entry.second->Born, '/');
    // On page 2, "2/A,B/11,14" names two tabs and gives them records 11 and 14 by position. An
    // entry with fewer than three parts, or whose page is not a number, is passed over.
    if (tag.size() < 3 || TryParse<int>(tag[0]) != page) continue;
    const std::vector<std::string> names = Split(tag[1], ',');
    bornids = ToolEx::ToIntArray(Split(tag[2], ','));
    SetMailNameItem(static_cast<int>(names.size()));
    for (int i = 0; i < std::ssize(names); ++i) SetMailPlayerName(i, names[i]);
  }
  // Throws if no entry has supplied a record for the first tab.
  DoTake(bornids.at(0), 0);
}

void EmailItemUI::SetMailNameItem(int count) {
  for (int i = 0; i < count; ++i) maillinemanItems.at(i).canvasgroup->node().SetActive(true);
}

void EmailItemUI::SetMailPlayerName(int index, const std::string& content) {
  const MaillinemanItem& tab = maillinemanItems.at(index);
  tab.NameText->SetText(content);
  tab.Btn->on_click.Add(this, [this, index] { MailPlayerClick(index); });
}

void EmailItemUI::CreateSideWind() {
  Handle<MailSideItem> side;
  for (const Handle<LabelItem>& label : m_labelitems) {
    const int index = static_cast<int>(sidewinds.size());
    side = UnitItemManager::Instance()->CreateMailSideItem(SideParent, label->ID, label->content, index, label);
    side->emailitemui = this;
    sidewinds.push_back(side);
    // The last label starts out selected: of three, the one with index 2. This counts on sidewinds
    // being empty when the loop begins.
    if (index + 1 == std::ssize(m_labelitems)) SelectMailItem(side);
  }
  MsgManager::Instance()->SendMessage(MSGInfo::FRESHITEMLAYOUT);
  if (!side) return;
  // The row scrolls when it is long. The selected label, which has grown, must be in sight.
  SideParent->SetWidth(side->node().LocalPosition().x + side->BackRect->Size().x * 1.25f);
  SideParent->GetInParents<ScrollArea>()->SetHorizontalPosition(1);
}

void EmailItemUI::SelectMailItem(Handle<MailSideItem> item) {
  if (CurrentmailItem) CurrentmailItem->CloseClickState();
  CurrentmailItem = item;
  item->OpenClickState();
}

void EmailItemUI::MailPlayerClick(int id) {
  // For the open tab, ChangeMailPanel would hide and show the same panel.
  if (id == CurrentMailIndex) return;
  // The longer fade of a tab that was chosen a moment ago would have the last word.
  tween::Kill(maillinemanItems.at(CurrentMailIndex).canvasgroup.Get());
  tween::Fade(maillinemanItems.at(CurrentMailIndex).canvasgroup, 0.3f, 0.2f);
  tween::Fade(maillinemanItems.at(id).canvasgroup, 1, 0.3f);
  ChangeMailPanel(id);
}

void EmailItemUI::ChangeMailPanel(int index) {
  // The exchange yields the old index for the fade and stores the new one in the same step.
  tween::FadeAndHide(MailPanels.at(std::exchange(CurrentMailIndex, index)), 0.3f);
  tween::ShowAndFade(MailPanels.at(index), 0.3f);
  // An empty list means that this correspondent's first record has not been played. Its first mail
  // is created at once, so coming back in the middle of the playback does not start it again.
  if (scrollRects.at(index)->content->ChildCount() == 0) DoTake(bornids.at(index), index);
}

void EmailItemUI::DoTake(int id, int index) {
  const std::vector<std::string>& mails = Record(id).Content;
  CloseCloseUI();
  // StartDoTake takes the mails by value and uses up its own copy; the record stays whole.
  StartDoTake(index, mails, nullptr);
}

void EmailItemUI::DoTake(std::vector<std::string> recovertake, int mailindex, const std::string& mytake,
                         Action action) {
  // Undone by OpenCloseUI when StartDoTake runs out of mails.
  CloseCloseUI();
  const Node& list = *scrollRects.at(mailindex)->content;
  if (list.ChildCount() > kMailLimit) {
    // Child 0 is taken twice, which relies on Recycle removing the node from the list at once.
    // Nine mails become seven, and the player's own makes eight; a list of exactly eight is left
    // alone.
    for (int i = 0; i < 2; ++i) PoolManager::Instance()->ChatItemPool.Recycle(list.Child(0));
  }
  CreateMailItem(mailindex, MailType::Send, mytake);
  ScrollSoon();
  CallAfter(this, 0.5f, [=, this] { StartDoTake(mailindex, recovertake, action); });
}

void EmailItemUI::StartDoTake(int index, std::vector<std::string> contents, Action endAction) {
  // The end of the chain, and also the way out for an answer without mails. Three mails take four
  // calls: endAction runs in the last, after the pause that follows the third mail.
  if (contents.empty()) {
    OpenCloseUI();
    ScrollSoon();
    if (endAction) endAction();
    return;
  }
  CreateMailItem(index, MailType::Receive, contents.front());
  ScrollSoon();
  contents.erase(contents.begin());
  CallAfter(this, 0, [=, this] {
    RebuildLayout(*scrollRects.at(index)->content);
    CallAfter(this, 1, [=, this] { StartDoTake(index, contents, endAction); });
  });
}

Handle<MailItem> EmailItemUI::SpawnMail(int index) {
  const Handle<MailItem> mail = PoolManager::Instance()->ChatItemPool.Spawn("Item/Chat/MailItem")->Get<MailItem>();
  mail->node().SetParent(scrollRects.at(index)->content);
  return mail;
}

Handle<MailItem> EmailItemUI::CreateMailItem(int index, MailType type, const std::string& content) {
  DebugEX::Log("创造的下标是", index);
  const Handle<MailItem> mail = SpawnMail(index);
  // A mail from the pool may come with another scale.
  mail->node().SetScale(1);
  mail->SetMailType(type);
  mail->SetContentText(content);
  return mail;
}

Handle<MailItem> EmailItemUI::CreateMailItem(int index, MailType type, const std::string& name,
                                             const std::string& content) {
  const Handle<MailItem> mail = SpawnMail(index);
  mail->SetMailType(type, name);
  mail->SetContentText(content);
  return mail;
}

void EmailItemUI::SendClick() {
  // Without a chosen label nothing is sent, and the send controls stay as they are.
  if (!CurrentmailItem) return OpenError();
  CloseSendUI();
  DoSendMessage(CurrentmailItem->Id, CurrentMailIndex);
  // A send that goes through takes down an error still on show.
  if (b_error) CloseError();
}

void EmailItemUI::OnCompleteTask(Handle<ChatSideItem> item) {
  OnTurnOver();
  if (item) item->CloseSelect();
}

void EmailItemUI::OpenError() {
  b_error = true;
  tween::ShowAndFade(errorcavasgroup, 0.3f);
  tween::MoveLocalX(errorText->node(), 50, 0.3f);
}

void EmailItemUI::CloseError() {
  tween::MoveLocalX(errorText->node(), 220, 0.25f);
  // The flag falls only when the fade is over, so until then the error still counts as shown.
  tween::FadeAndHide(errorcavasgroup, 0.3f).OnComplete(this, [this] { b_error = false; });
}

void EmailItemUI::OnClose() {
  if (b_error) CloseError();
  // The next opening selects a label of its own, and SelectMailItem must not then try to close one
  // from this time.
  CurrentmailItem = nullptr;
  ConversationWindow::OnClose();
}

}  // namespace dravok
