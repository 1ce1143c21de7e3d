/*
 * Plays a talk between two speakers in two columns of reusable boxes. TriggerTake wipes the last
 * talk and starts Opening, which shows the first lines one by one. Then DealLeftRun and
 * OnlyTakeForArray call each other in turn, clearing row 0 and adding the next one or two lines
 * until too few are left. cutNum, cycleNum, specNum and chats carry the position between steps and
 * hold for one talk, so a new talk has to go through TriggerTake.
 */
#include "conversations/boxes/chat_ui.h"

#include "conversations/boxes/chat_box.h"
#include "conversations/boxes/cust_layout_group.h"
#include "engine/text/utf8.h"
#include "engine/time/timed_work.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/game_object_utils.h"
#include "framework/utils/tool_ex.h"

namespace dravok {
namespace {

constexpr float kLineSeconds = 1.5f;
constexpr float kClearSeconds = 0.4f;

// The mark counts anywhere in a line, but Unmarked cuts the first character, so it has to stand
// first: "#Hi" is shown as "Hi".
bool IsPartners(const std::string& line) { return line.find('#') != std::string::npos; }
bool IsPlayers(const std::string& line) { return line.find('@') != std::string::npos; }
std::string Unmarked(const std::string& line) { return utf8::Substring(line, 1); }
// Five characters need 60 * 5 + 130 = 430.
float BoxWidth(const std::string& content) { return 60.f * utf8::Length(content) + 130; }

}  // namespace

void ChatUI::Started() {
  UIBase::Started();
  CallAfter(this, 1, [this] { Test(); });
}

// --- The talk

void ChatUI::TriggerTake(Lines Takes, Action action) {
  // The old sequences stop first, or one of them could add a line to a box that has just been
  // emptied.
  StopSequences();
  for (const Handle<ChatBox>& box : node().GetAllInChildren<ChatBox>()) {
    // A talk cut off may be typing into the box or clearing it.
    tween::Kill(box->ContentText.Get());
    tween::Kill(box->BackImgRect.Get());
    box->Recycle();
    box->node().SetActive(false);
  }
  MyCustLayoutGroup->Reset();
  YouCustLayoutGroup->Reset();
  SetFirstIsYouLayout();
  chats = {};
  specNum = 0;
  recycleMy = false;

  nowtakes = std::move(Takes);
  EndAction = std::move(action);
  Takeingobj->SetActive(true);
  StartSequence(Opening());
}

// The opening runs up to the line that would be a speaker's third.
int ChatUI::GetInitTakes(const Lines& takes) {
  // A talk of up to 4 lines fits into the opening whole. The cut at 3 then makes DealLeftRun stop
  // at once, since 3 + 1 is not below the count.
  if (takes.size() < 5) {
    inittakes = takes;
    return 3;
  }
  // Four places, some of which a short opening leaves empty.
  inittakes.assign(4, "");
  int partners = 0, players = 0;
  for (std::size_t i = 0; i < takes.size(); ++i) {
    partners += IsPartners(takes[i]);
    players += !IsPartners(takes[i]) && IsPlayers(takes[i]);
    if (partners > 2 || players > 2) break;
    if (i < inittakes.size()) inittakes[i] = takes[i];
  }
  // The line that broke the loop was counted but not stored, so the count less one is its index.
  // In a talk starting # # @ # the fourth line is the partner's third: 3 + 1 - 1 = 3, and the
  // fourth place stays empty.
  return partners + players - 1;
}

Sequence ChatUI::Opening() {
  const bool partner_twice = nowtakes.size() > 1 && IsPartners(nowtakes[0]) && IsPartners(nowtakes[1]);
  const bool player_twice = nowtakes.size() > 1 && IsPlayers(nowtakes[0]) && IsPlayers(nowtakes[1]);
  if (partner_twice || player_twice) {
    MyCustLayoutGroup->ResetSortSmallLayout();
    YouCustLayoutGroup->ResetSortSmallLayout();
  }
  if (player_twice) SetFirstIsMyLayout();
  cutNum = GetInitTakes(nowtakes);
  for (int i = 0; i < std::ssize(inittakes); ++i) DebugEX::Log("输出的InitChat是", i, inittakes[i]);

  for (const std::string& line : inittakes) {
    if (line.empty()) continue;
    const Boxes& boxes = IsPartners(line) ? YouChatBoxs : MyChatBoxs;
    // The answer to two lines stands below both.
    const bool below = IsPartners(line) ? player_twice : partner_twice;
    below ? AddChatBox(1, boxes, Unmarked(line)) : AddChatBox(boxes, Unmarked(line));
    co_await Seconds{kLineSeconds};
  }
  // Starts the rest of the talk and returns, so the action below runs after the opening and not
  // after the last line.
  Dealleft();
  // A copy, since it may start the next talk.
  RunGuarded(Action(EndAction));
}

void ChatUI::Dealleft() {
  cycleNum = 0;
  DealLeftRun();
}

void ChatUI::DealLeftRun() {
  const int count = static_cast<int>(nowtakes.size());
  const int next = cutNum + cycleNum;
  DebugEX::Log("sss", cutNum, cycleNum, next + 1, count);
  if (next + 1 >= count) return;

  bool spec = false;
  const std::string &line = nowtakes.at(next), &after = nowtakes.at(next + 1);
  if ((IsPartners(line) && IsPartners(after)) || (IsPlayers(line) && IsPlayers(after))) {
    chats = {line, ""};
    ++specNum;
  } else {
    DebugEX::Log("超出的数据是", cutNum + 2 * cycleNum, specNum);
    const int first = cutNum + 2 * cycleNum - specNum;
    if (first + 1 >= count) return;
    // chats still holds the previous step's lines here, so this has to come before the assignment.
    // In that example it is true, and the player's answer goes to row 1.
    spec = first >= 1 && IsPartners(nowtakes[first - 1]) && IsPartners(chats[0]);
    chats = {nowtakes[first], nowtakes[first + 1]};
  }
  DebugEX::Log("分割字符", chats[0], chats[1]);
  RecyleMyChatBoxGroupNoStep(0, Owned(this, [this, spec] { StartSequence(OnlyTakeForArray(spec)); }));
  ++cycleNum;
}

Sequence ChatUI::OnlyTakeForArray(bool spec) {
  for (const std::string& line : chats) {
    if (line.empty()) continue;
    if (IsPartners(line)) {
      AddYouChatBox(Unmarked(line));
    } else if (IsPlayers(line)) {
      spec ? AddMyChatBox(1, Unmarked(line)) : AddMyChatBox(Unmarked(line));
    }
    co_await Seconds{kLineSeconds};
  }
  DealLeftRun();
}

// --- Showing

void ChatUI::AddChatBox(const Boxes& chatBoxes, const std::string& content) {
  DebugEX::Log("开始添加对方说话", content);
  for (const Handle<ChatBox>& box : chatBoxes) {
    if (box->InUse()) continue;
    // Dots are narrow: "Hi..." gets 430 - 90 = 340.
    const int dots_discount = 30 * ToolEx::GetNumChara(content, '.');
    DebugEX::Log("去除的长度是", dots_discount);
    return box->Show(content, BoxWidth(content) - dots_discount);
  }
  DebugEX::LogError("没有寻找到 可用的chatbox", content);
}

void ChatUI::AddChatBox(int row, const Boxes& chatBoxes, const std::string& content) {
  if (!chatBoxes.at(row)->InUse()) chatBoxes[row]->Show(content, BoxWidth(content));
}

void ChatUI::SetFirstIsMyLayout() {
  GameObjectUtils::SetLoaclPosY(MyCustLayoutGroup->node(), FirstLayoutY);
  GameObjectUtils::SetLoaclPosY(YouCustLayoutGroup->node(), SecLayoutY);
}

void ChatUI::SetFirstIsYouLayout() {
  GameObjectUtils::SetLoaclPosY(YouCustLayoutGroup->node(), FirstLayoutY);
  GameObjectUtils::SetLoaclPosY(MyCustLayoutGroup->node(), SecLayoutY);
}

// --- Clearing

void ChatUI::RecyleMyChatBox(int index, Action /*action*/) {
  // This side ignores its action and sets recycleMy instead; RecyleYouChatBox runs the action if
  // it finds the flag set. A free box is cleared as well, so the flag does not depend on a line
  // being there.
  MyChatBoxs.at(index)->Clear(kClearSeconds, Owned(this, [this] {
                                MyCustLayoutGroup->RestSortHaveAm();
                                recycleMy = true;
                              }));
}

void ChatUI::RecyleYouChatBox(int index, Action action) {
  YouChatBoxs.at(index)->Clear(kClearSeconds, Owned(this, [this, action] {
                                 YouCustLayoutGroup->RestSortHaveAm();
                                 if (recycleMy && action) action();
                               }));
}

void ChatUI::RecyleMyChatBoxGroupNoStep(int index, Action action) {
  // Both sides take equally long, and the partner's looks at the flag that the player's sets, so
  // the player's is started first.
  RecyleMyChatBox(index, action);
  RecyleYouChatBox(index, action);
}

void ChatUI::RecycleAllTake() {
  RecycleAllChatBox(MyChatBoxs);
  RecycleAllChatBox(YouChatBoxs);
  Takeingobj->SetActive(false);
}

void ChatUI::RecycleAllChatBox(const Boxes& chatboxs) {
  for (const Handle<ChatBox>& box : {chatboxs[1], chatboxs[0]}) {
    if (box->InUse()) box->Clear(0.5f);
  }
}

Sequence ChatUI::RecyleMyChatBoxGroup(int index, Action action) {
  const Boxes row{MyChatBoxs.at(index), YouChatBoxs.at(index)};
  for (const Handle<ChatBox>& box : row) {
    // A free box costs no time; a full row takes 0.8 s.
    if (!box->InUse()) continue;
    box->Clear(kClearSeconds);
    co_await Seconds{kClearSeconds};
  }
  RunGuarded(action);
}

Sequence ChatUI::RecyleMyChatBoxGroupNoStepIE(int index) {
  if (MyChatBoxs.at(index)->InUse()) MyChatBoxs[index]->Clear(kClearSeconds);
  if (YouChatBoxs.at(index)->InUse()) YouChatBoxs[index]->Clear(kClearSeconds);
  co_await Seconds{kClearSeconds};
}

Sequence ChatUI::RecycleAllChatBoxIE() {
  // Row 1 is emptied before row 0, which takes up to 1.6 s in all.
  for (int index = 1; index >= 0; --index) {
    Sequence row = RecyleMyChatBoxGroup(index, nullptr);
    co_await row;
  }
}

void ChatUI::RecycleChatBox(const Boxes& chatboxs, Handle<Node> obj) {
  for (const Handle<ChatBox>& box : chatboxs) {
    if (obj != &box->node()) continue;
    box->ContentText->SetText("");
    obj->SetActive(false);
  }
}

}  // namespace dravok
