/*
 * Runs a chat as a loop over records. DoTake sets the current record and starts StartDoTake, which
 * writes the lines and then either offers replies, whose click leads back to DoTake, or ends the
 * turn and fires the record's event. Questions and enquiries join the loop through Ask. The state
 * lies in nowchatcfg, written_ and partners_turn_, so a close can stop the writing halfway and the
 * next InitData can resume it, until ResetUIData clears the conversation.
 */
#include "conversations/chat/chat_item_ui.h"

#include <stdexcept>

#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "conversations/chat/character_item.h"
#include "conversations/chat/chat_item.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/chat/chat_think_item.h"
#include "conversations/chat/choose_item.h"
#include "conversations/chat/contrad_ui.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/layout.h"
#include "framework/config/config_manager.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/parsing.h"
#include "framework/utils/tool_ex.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

// Which conversation a card starts with. Card 609 has the key 610, so the start record is one on
// page 6 whose Born has 610 before the slash; card 604 has the key 0, so the page number 6 is
// looked for instead.
struct Opening {
  int card;
  int page;
  int start_key;
};

constexpr Opening kOpenings[] = {{6, 1, 0},     {309, 3, 0},   {604, 6, 0}, {609, 6, 610},
                                 {613, 6, 624}, {617, 6, 637}, {703, 7, 0}};

}  // namespace

void ChatItemUI::InitData(int id, Handle<ClueItem> item) {
  DebugEX::Log("初始化对话系统", id);
  // OnFristOpen picks the opening by card_id_ and DoTake writes only while open_ is set, so both
  // must be set before either runs.
  open_ = true;
  card_id_ = item->ID;
  ItemUIBase::InitData(id, item);

  Button& enquire = *contradUI->enquireBtn;
  enquire.node().SetActive(true);
  enquire.on_click.Add(this, [this] {
    contradUI->enquireBtn->node().SetActive(false);
    controlside = false;
    contradUI->Enquire();
  });
  CreateSideWind();
  // written_ holds a count only while a record is unfinished. The test of writing_ prevents a
  // second sequence from advancing the same count.
  if (written_ && !writing_) writing_ = StartSequence(StartDoTake());
}

void ChatItemUI::CreateSideWind() {
  for (const Handle<LabelItem>& label : m_labelitems) {
    const int index = static_cast<int>(sidewinds.size());
    const Handle<SideWindowItem> side =
        UnitItemManager::Instance()->CreatSideChatLabelItem(SideParent, label->ID, label->content, index, label);
    DebugEX::Log(" index is  ", index, side->node().name);
    sidewinds.push_back(side);
    MsgManager::Instance()->SendMessage(MSGInfo::FRESHITEMLAYOUT);
  }
  MsgManager::Instance()->SendMessage(MSGInfo::FRESHITEMLAYOUT);
}

void ChatItemUI::Init() {
  closeCanvas->node().SetActive(false);
  AllClose->node().SetActive(false);
}

void ChatItemUI::OnFristOpen() {
  Init();
  b_reset = false;
  for (const Opening& opening : kOpenings) {
    if (opening.card == card_id_) InitData(opening.page, opening.start_key);
  }
}

void ChatItemUI::InitData(int page, int borntalk) {
  DebugEX::Log("初始化数据", page);
  LoadPage(page);
  std::optional<int> bornid;
  for (const ChatCfg& record : ConfigManager::GetConfigList<ChatCfg>()) {
    if (record.Page != page) continue;
    const std::vector<std::string> tag = Split(record.Born, '/');
    if (tag.size() < 2 || TryParse<int>(tag[0]) != (borntalk != 0 ? borntalk : page)) continue;
    // The partner's name comes first and the player's last: "A,B" gives YouName A and MyName B,
    // and a single name goes to both. The loop does not stop at a match, so the last matching
    // record wins.
    const std::vector<std::string> names = Split(tag[1], ',');
    YouName->SetText(names.front());
    MyName->SetText(names.back());
    bornid = record.ID;
  }
  if (!bornid) throw std::runtime_error("the chat of card " + std::to_string(card_id_) + " has no start record");
  DoTake(*bornid);
}

void ChatItemUI::OnUIunfold() {
  // While the partner has the turn, the way out stays shut; StartDoTake opens it at the end of the
  // record.
  if (!partners_turn_) OpenCloseUI();
}

void ChatItemUI::AwaitPartner() {
  partners_turn_ = true;
  controlside = false;
  CloseCloseUI();
}

// While the window is closed this only notes the record, with written_ at 0, and the next InitData
// starts the writing.
void ChatItemUI::DoTake(int id, bool answers_enquiry) {
  nowchatcfg = &Record(id);
  // Only the handles are dropped; the chosen bubble stays under Chatparent as part of the talk.
  chatchooses.clear();
  answers_enquiry_ = answers_enquiry;
  DebugEX::Log(nowchatcfg->Content);
  AwaitPartner();
  Cover->SetActive(true);
  characterItem->SetYouTalk();
  written_ = 0;
  writing_.Stop();
  if (open_) writing_ = StartSequence(StartDoTake());
}

Sequence ChatItemUI::StartDoTake() {
  // The count goes up before the wait, so a stop during the wait leaves it at the first line not
  // yet shown: cut after two of five lines it is 2, and the resumed loop goes on with Content[2].
  while (*written_ < nowchatcfg->Content.size()) {
    CreateYouChatItem(nowchatcfg->Content[(*written_)++]);
    if (*written_ == 1) RebuildLayout(*Chatparent);
    ScrollSoon();
    co_await Seconds{1};
  }
  // From here on there is nothing to resume. If the count stayed, reopening the window would skip
  // the loop and offer the replies or fire the event a second time.
  written_.reset();
  partners_turn_ = false;
  characterItem->SetMyTalk();
  OpenCloseUI();
  Cover->SetActive(false);
  ScrollSoon();
  if (!nowchatcfg->Choose.empty()) co_return OfferReplies();
  // The turn goes back before the event runs: an event that opens the contradiction panel clears
  // controlside, and in the reverse order OnCompleteTask would set it again.
  OnCompleteTask(chatSideItem);
  answers_enquiry_ ? EndEnquiry(nowchatcfg->Event) : HandeleEvent(nowchatcfg->Event);
}

// Each reply can be taken by its bubble or by the button of the same index, and both end in
// OnChooseClick. There are two buttons, read with at(), so a record may offer at most two replies.
void ChatItemUI::OfferReplies() {
  for (int i = 0; i < std::ssize(nowchatcfg->Choose); ++i) {
    const Handle<ChatItem> bubble = CreateMyChatItem(nowchatcfg->Choose[i], false);
    bubble->Init(i);
    bubble->Offer(true);
    bubble->Btn->on_click.Add(this, [this, i] { OnChooseClick(i); });
    chatchooses.push_back(bubble);
    OpenChoose(i, nowchatcfg->Choose[i]);
  }
  tween::Scale(BackObj, {0.95f, 0.95f, 0}, 0.5f);
}

void ChatItemUI::OpenChoose(int index, const std::string& content) {
  ChooseItem& reply = *chooseitems.at(index);
  reply.OpenChoose(content);
  reply.ChooseBtn->node().SetActive(true);
  reply.ChooseBtn->on_click.Add(this, [this, index] {
    chooseitems[index]->ChooseBtn->node().SetActive(false);
    OnChooseClick(index);
  });
}

void ChatItemUI::CloseChoose() {
  tween::Scale(BackObj, {1, 1, 0}, 0.5f);
  for (const Handle<ChooseItem>& reply : chooseitems) reply->Close();
}

void ChatItemUI::OnChooseClick(int index) {
  if (index >= std::ssize(nowchatcfg->Next)) return;
  // Choose and Next run in parallel, so the reply's index finds the next record. The id is read at
  // the click, because nowchatcfg may have changed by the time the tint ends.
  SelectChoose(index, Owned(this, [this, next = nowchatcfg->Next[index]] { DoTake(next); }));
  CloseChoose();
}

void ChatItemUI::SelectChoose(int index, Action action) {
  DebugEX::Log("选择的是", index, chatchooses.size());
  for (const Handle<ChatItem>& bubble : chatchooses) {
    // All bubbles lose their buttons at once, so a second tap during the tint cannot start another
    // record.
    bubble->Offer(false);
    bubble->index == index ? bubble->Select(action) : bubble->Close();
  }
}

void ChatItemUI::OnCompleteTask(Handle<ChatSideItem> item) {
  partners_turn_ = false;
  controlside = true;
  OnTurnOver();
  if (item) item->CloseSelect();
}

void ChatItemUI::Ask(const std::string& question, Action answer) {
  AwaitPartner();
  CreateMyChatItem(question, true)->Init(1);
  ScrollSoon();
  CallAfter(this, 1, std::move(answer));
}

// Shifts the pair by one: with nowThink at 5, Remember(6) leaves 5 and 6, the pair that
// CheckDoubtfulpoint looks for.
void ChatItemUI::Remember(int chatid) { lastThink = std::exchange(nowThink, chatid); }

void ChatItemUI::DoThink(Handle<ChatSideItem> item) {
  chatSideItem = item;
  const ChatTaskCfg* row = GetTask(item->Id);
  if (row) DoEvent(row->ID);
  Ask(item->content, [this, row] {
    if (row) {
      // The flag serves as the index: Chat[1] answers at deep memory and Chat[0] otherwise. A row
      // with one answer uses Chat[0] whatever the memory.
      const bool deep = row->Chat.size() > 1 && GameManager::Instance()->memory == Memory::Deep;
      Remember(row->Chat.at(deep));
      return DoTake(nowThink);
    }
    CreateYouChatItem("我不知道..");
    // No record is played on this path, so StartDoTake cannot hand the turn back.
    OnCompleteTask(chatSideItem);
  });
}

void ChatItemUI::DoThink(int chatid, const std::string& m_content) {
  Remember(chatid);
  Ask(m_content, [this, chatid] { DoTake(chatid, true); });
}

Handle<ChatItem> ChatItemUI::CreateBubble(const std::string& path, const std::string& take) {
  const Handle<ChatItem> bubble = PoolManager::Instance()->ChatItemPool.Spawn(path)->Get<ChatItem>();
  bubble->node().SetParent(Chatparent);
  bubble->ContentText->SetText(ToolEx::Unescape(take));
  bubble->Open();
  return bubble;
}

Handle<ChatItem> ChatItemUI::CreateMyChatItem(const std::string& take, bool task) {
  const Handle<ChatItem> bubble = CreateBubble("Item/Chat/MyChatItem", take);
  if (task) bubble->SetAlreadg();
  return bubble;
}

void ChatItemUI::CreateYouChatItem(const std::string& take) { CreateBubble("Item/Chat/YouChatItem", take); }
void ChatItemUI::CreateWaitChatItem() { CreateBubble("Item/Chat/WaitChatItem", "……"); }

void ChatItemUI::SetCharacter(int camp) {
  if (camp == 1) characterItem->SetMyTalk();
  if (camp == 2) characterItem->SetYouTalk();
}

void ChatItemUI::OpenThink() {
  thinkcanvs->node().SetActive(true);
  thinkcanvs->SetAlpha(0);
  tween::Fade(thinkcanvs, 0.5f, 0.3f);
  tween::ShowAndFade(thinkItem->canvasGroup, 0.3f);
}

void ChatItemUI::CloseThink() {
  tween::FadeAndHide(thinkcanvs, 0.3f);
  tween::FadeAndHide(thinkItem->canvasGroup, 0.3f);
}

void ChatItemUI::OpenContrad() {
  controlside = false;
  b_doubtful = true;
  contradUI->enquireBtn->node().SetActive(true);
  contradUI->Expand();
}

void ChatItemUI::CloseContrad() {
  // Without an open panel this does nothing, so callers need not check first.
  if (std::exchange(b_doubtful, false)) contradUI->ShrinkItemUI();
}

void ChatItemUI::OnClose() {
  open_ = false;
  // Only the sequence ends here; written_ keeps its count for the next opening unless the reset
  // below drops it.
  writing_.Stop();
  if (b_reset) ResetUIData();
  ConversationWindow::OnClose();
  OnLeaveCard();
}

void ChatItemUI::Recycle() {
  ConversationWindow::Recycle();
  chatSideItem = nullptr;
  thinkcanvs->SetAlpha(0);
  thinkItem->canvasGroup->SetAlpha(0);
  // InitData adds a handler at each opening; left in place, they would pile up and one tap would
  // enquire several times.
  contradUI->enquireBtn->on_click.Clear();
}

void ChatItemUI::OnDestroyUI() { ResetUIData(); }

void ChatItemUI::ResetUIData() {
  firstopenUI = true;
  // A record that a close cut short is not written on into the next conversation.
  partners_turn_ = false;
  written_.reset();
  writing_.Stop();
  // A contradiction left open belongs to this conversation: kept, it would come back at every record end of the next
  // one, which has no record to answer its enquiry.
  lastThink = nowThink = 0;
  CloseContrad();
  // A card can leave the board while its window waits for a reply; the replies would ask for a record that is gone.
  CloseChoose();
  nowchatcfgs.clear();
  nowchattasks.clear();
  DebugEX::Log("子物体的数量是", Chatparent->ChildCount());
  // Every bubble was put under Chatparent by CreateBubble, so this returns said lines and
  // questions as well as replies.
  for (const Handle<Node>& bubble : Chatparent->Children()) PoolManager::Instance()->ChatItemPool.Recycle(bubble);
}

}  // namespace dravok
