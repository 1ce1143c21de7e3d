/*
 * Holds the state of the letter puzzle: the blocks, chosen wordings and fragment of the page in
 * hand, and what was saved for other pages. Moves go through ExChangeLetterItem and
 * JoinLetterItem, which update the state and let LetterLayout slide the blocks. A TASKCOMPLETE
 * message has DealTaskComplete test the letter's conditions and report to EmoStateUI. SavePageData
 * must run before Recycle, which empties the state in hand, and LoadPageData after BackPage, which
 * sets the page number it reads.
 */
#include "conversations/letter_puzzle/letter_manager.h"

#include <algorithm>

#include "conversations/letter_puzzle/emo_state_ui.h"
#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_layout.h"
#include "conversations/letter_puzzle/letter_ui.h"
#include "conversations/letter_puzzle/map_line_manager.h"
#include "engine/text/utf8.h"
#include "framework/config/config_manager.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/screens/ui_manager.h"

namespace dravok {

Sequence LetterManager::Init(Handle<Component> host) {
  MsgManager::Instance()->AddStandingObserver(MSGInfo::TASKCOMPLETE, {this, &LetterManager::DealTaskComplete});
  letterui = UIManager::GetUI<LetterUI>();
  emostateui = UIManager::GetUI<EmoStateUI>();
  switchLetterCfgs = ConfigManager::GetConfigList<SwitchLetterCfg>();
  letterTaskCfgs = ConfigManager::GetConfigList<LetterTaskCfg>();
  // Needs emostateui, which is given the number of pages here.
  InitData(1);
  MapLineManager::Instance()->Init();
  return Manager::Init(host);
}

void LetterManager::InitData(int level) {
  if (level == 1) lettercfgs = ConfigManager::GetConfigList<Letter_1Cfg>();
  MaxPage = static_cast<int>(lettercfgs.size());
  emostateui->InitPage(MaxPage);
}

// --- Tables

const BaseLetterData* LetterManager::FindLetter(int id) const {
  // The id doubles as a position counted from 1: letter 3 is lettercfgs[2]. Nothing is changed
  // here, so a caller can use this to test a letter before turning to it.
  if (id < 1 || id > std::ssize(lettercfgs)) {
    DebugEX::LogError("Letter_1Cfg has no row", id);
    return nullptr;
  }
  const BaseLetterData& letter = lettercfgs[id - 1];
  for (std::size_t i = 0; i < letter.Contents.size(); ++i) {
    // A line whose type or item id is missing gets -1, which the range check below rejects.
    const int kind = i < letter.Types.size() && i < letter.Itemid.size() ? letter.Types[i] : -1;
    // A fragment starts on the line after it.
    const bool adrift = kind == line_kind::kJoin && i + 1 == letter.Contents.size();
    if (kind == line_kind::kSwitch && !SwitchRow(letter.Itemid[i])) {
      DebugEX::LogError("SwitchLetterCfg has no wordings in row", letter.Itemid[i]);
      return nullptr;
    }
    if (kind < line_kind::kFixed || kind > line_kind::kJoin || adrift) {
      DebugEX::LogError("Letter_1Cfg has a malformed line", id, i);
      return nullptr;
    }
  }
  return &letter;
}

const BaseLetterData* LetterManager::LoadLetter(int id) {
  const BaseLetterData* letter = FindLetter(id);
  // A failed lookup leaves the current letter in place.
  if (!letter) return nullptr;
  ID = letter->ID;
  return lettercfg = letter;
}

const SwitchLetterCfg* LetterManager::LoadSwitchLetterItem(int id) const {
  DebugEX::Log("载入的切换类型id是", id);
  return SwitchRow(id);
}

const SwitchLetterCfg* LetterManager::SwitchRow(int id) const {
  // An id out of range and a row without wordings both give null, so callers need a single test.
  const bool usable = id >= 1 && id <= std::ssize(switchLetterCfgs) && !switchLetterCfgs[id - 1].Contents.empty();
  return usable ? &switchLetterCfgs[id - 1] : nullptr;
}

// --- Tasks

void LetterManager::LoadLetterTask(int letterid) {
  DebugEX::Log("载入信件任务", letterid);
  NowletterTaskCfgs.clear();
  for (const LetterTaskCfg& task : letterTaskCfgs) {
    if (task.OwnLetter == letterid) NowletterTaskCfgs.push_back(&task);
  }
}

int LetterManager::GetTaskNodeNum(int letterid) const {
  return static_cast<int>(std::ranges::count(letterTaskCfgs, letterid, &LetterTaskCfg::OwnLetter));
}

const LetterTaskCfg* LetterManager::GetTaskComplete() const {
  DebugEX::Log("当前任务长度是", GetTaskEmotionsLength());
  for (const LetterTaskCfg* task : NowletterTaskCfgs) DebugEX::Log("遍历now", task->ID);
  const LetterTaskCfg* found = nullptr;
  for (const LetterTaskCfg* task : NowletterTaskCfgs) {
    const bool holds = HnadleLetterTask(task->Contents);
    DebugEX::Log(task->ID, holds);
    // The search goes on after a match, so when several tasks hold, the last one in the table
    // wins.
    if (holds) found = task;
  }
  if (found) DebugEX::Log("返回的id是", found->ID);
  return found;
}

// CompleteTask set here decides whether NextClick opens a real letter or the error page.
void LetterManager::DealTaskComplete() {
  const LetterTaskCfg* task = GetTaskComplete();
  CompleteTask = task != nullptr;
  task ? emostateui->MoveProgressTo(task->TargetStateId, task->Emotion, task->TargetLetterId) : emostateui->NoComple();
}

// A task without conditions holds, and as the last match wins, it overrides matches that stand
// before it.
bool LetterManager::HnadleLetterTask(const std::vector<std::string>& conditions) const {
  return std::ranges::all_of(conditions, [this](const std::string& condition) { return Holds(condition); });
}

bool LetterManager::Holds(const std::string& condition) const {
  // Decoding makes the indexes count characters, not bytes. A condition is a mark, a digit, a
  // separator that is not checked, and a digit: "s1,2" holds when switch 1 stands at wording 2.
  // Numbers therefore run from 0 to 9.
  const std::u32string marks = utf8::Decode(condition);
  const auto is_digit = [&](std::size_t at) { return at < marks.size() && marks[at] >= '0' && marks[at] <= '9'; };
  if (!is_digit(1) || !is_digit(3)) {
    DebugEX::LogError("LetterTaskCfg has a malformed condition", condition);
    return false;
  }
  const int x = static_cast<int>(marks[1] - '0'), y = static_cast<int>(marks[3] - '0');
  switch (marks[0]) {
    case 'c':
      return !GetDirectionItem(x, y);
    case 's':
      return GetSwitchLeterData(x) == y;
    case 'j':
      return !joinLetterItem || joinLetterItem->ID == x;
    default:
      return true;
  }
}

bool LetterManager::GetDirectionItem(int x, int y) const {
  const Handle<LetterItem> first = GetLetterItemData(x), second = GetLetterItemData(y);
  if (!first || !second) {
    DebugEX::Log("没有查找到ID");
    return true;
  }
  DebugEX::Log("查找到id", x, y);
  return first->ID > second->ID;
}

// --- The page in hand

int LetterManager::GetSwitchLeterData(int id) const {
  const bool present = SwitchLetteritemdic.contains(id);
  DebugEX::Log("切换字块数据是否包含", present);
  // An unknown number reads as 0, the value that a switch line starts with.
  return present ? SwitchLetteritemdic.at(id) : 0;
}

void LetterManager::AlterSwitchLeterData(int id, int index) {
  DebugEX::Log("更改的switch字块的是 id", id, index);
  if (SwitchLetteritemdic.contains(id)) SwitchLetteritemdic[id] = index;
}

Handle<LetterItem> LetterManager::GetLetterItemData(int key) const {
  return LetterItemDic.contains(key) ? LetterItemDic.at(key) : nullptr;
}

// Reverses the row numbering of LetterLayout::RefreshLayout. With a fragment at key 2, slot 1
// gives key 1, slot 2 gives key 3 and slot 3 gives key 4; the shared row yields the full line, not
// the fragment.
int LetterManager::KeyUnder(const Node& slot) const {
  const int row = slot.SiblingIndex();
  return joinLetterItem && row >= joinLetterItem->StateID ? row + 1 : row;
}

void LetterManager::ExChangeLetterItem(int a, int b) {
  // Both slides are started before the swap, because ChangeLetterItem finds the blocks under their
  // old keys. A block dropped on its own place just slides back.
  ChangeLetterItem(a, b);
  if (a == b) return;
  ChangeLetterItem(b, a);
  // After swapping 0 and 2, the block that stood at 0 has ID 2 and is found under key 2. Its
  // StateID is not touched.
  LetterItemDic.at(a)->ID = b;
  LetterItemDic.at(b)->ID = a;
  std::swap(LetterItemDic.at(a), LetterItemDic.at(b));
}

void LetterManager::ChangeLetterItem(int from, int to) {
  LetterItemDic.at(from)->CloseTriggerState();
  LetterItemDic.at(to)->CloseTriggerState();
  letterui->letterlayout->SortLetterItem(*LetterItemDic.at(from), to);
}

void LetterManager::JoinLetterItem(int a, int b) {
  joinLetterItem = LetterItemDic.at(a);
  letterui->letterlayout->JoinLetterItem(*joinLetterItem, *LetterItemDic.at(b));
  // The fragment stays under its own key in LetterItemDic; its ID alone tells which line it is
  // joined to, and ContainJoinLetter compares that.
  joinLetterItem->ID = b;
}

void LetterManager::ResetJoinLetterItem(int key) { letterui->letterlayout->RestJoinLetterItem(*LetterItemDic.at(key)); }

bool LetterManager::ContainJoinLetter(int key) const {
  if (!joinLetterItem) return false;
  DebugEX::Log(joinLetterItem->ID, key);
  return joinLetterItem->ID == key;
}

void LetterManager::ModifyLetterImageRaycast(bool on) {
  for (const auto& [key, block] : LetterItemDic) {
    block->BackImg->catches_pointer = on;
    // The text of a switch line was set in LetterItem::Init not to catch the pointer, and turning
    // it on here would undo that.
    if (block->Type != line_kind::kSwitch) block->Contentex->catches_pointer = on;
  }
}

// --- Turning pages

void LetterManager::SavePageData() {
  DebugEX::Log("数据保存保存", Page);
  // Handles are copied, not blocks. A block's ID and position live in the block, so the saved page
  // depends on its blocks being kept.
  LetterPageItemData[Page] = LetterItemDic;
  LetterPageSwitchData[Page] = SwitchLetteritemdic;
  LetterPageJoinData[Page] = joinLetterItem;
}

void LetterManager::LoadPageData() {
  DebugEX::Log("数据保存载入", Page);
  // The three maps are saved together, so testing one covers the others.
  if (!LetterPageItemData.contains(Page)) return DebugEX::LogError("数据载入错误   不包含id", Page);
  LetterItemDic = LetterPageItemData.at(Page);
  SwitchLetteritemdic = LetterPageSwitchData.at(Page);
  joinLetterItem = LetterPageJoinData.at(Page);
}

void LetterManager::Recycle() {
  LetterItemDic.clear();
  SwitchLetteritemdic.clear();
  // LoadLetterTask has to run again before the next TASKCOMPLETE, or no task can be found.
  NowletterTaskCfgs.clear();
  joinLetterItem = nullptr;
  letterui->ClosePage();
}

void LetterManager::NextPage(int targetid) {
  ++Page;
  letterui->LoadLetter(targetid);
}

void LetterManager::BackPage() {
  // Hides the page being left while Page still names it; after the decrement KeptPage means the
  // page before.
  if (KeptPage()) KeptPage()->node().SetActive(false);
  --Page;
  const Handle<LetterLayout> page = KeptPage();
  if (!page) return;
  page->node().SetActive(true);
  // The layout supplies the letter's id, because the page number does not tell which letter the
  // player's choices led to.
  letterui->LoadLetter(page->LetterID);
  letterui->BackLetter();
  LoadLetterTask(page->LetterID);
}

Handle<LetterLayout> LetterManager::KeptPage() const {
  return LetterPage.contains(Page) ? LetterPage.at(Page) : nullptr;
}

}  // namespace dravok
