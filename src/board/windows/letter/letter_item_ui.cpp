/*
 * Shows a card's document and turns a press of the investigate button into a story event. InitData
 * first picks the document by the clock, since the text and for some cards the task depend on it,
 * then builds the side labels and finds the task on the way. SetMainText replaces the marked
 * passages before the text is shown. InquiryEvent later uses the stored task, and Launch locks the
 * window through eventing until OnEventEnd.
 */
#include "board/windows/letter/letter_item_ui.h"

#include <algorithm>

#include "board/puzzles/pass_key_manager.h"
#include "board/tasks/task_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/letter/letter_rules.h"
#include "conversations/side/side_window_item.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/math_g.h"
#include "framework/utils/tool_ex.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/guide/guide_manager.h"

namespace dravok {
namespace {

constexpr int kMarkerCount = 5;

// The cards whose documents have rules of their own.
constexpr int kTutorialCard = 2;
constexpr int kStaffCard = 304;
constexpr int kTimedCards[] = {308, 310};
constexpr int kLongCard = 309;
constexpr int kMorningCard = 601;
constexpr int kDoorCard = 702;
constexpr int kDeepDoorCard = 704;

// The events that answer a code or a time.
constexpr int kWrongStaffNumber = 304;
constexpr int kWrongDoorCode = 305;
constexpr int kMorning = 1000;
constexpr int kDoorOpenedByA = 70201;
constexpr int kDoorOpenedByB = 70202;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the passage is not
  // replaced again without end. An empty passage would match everywhere; GetHandleTextContent
  // skips it.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool Spells(const letters::Code& code) { return PassKeyManager::Instance()->IsTruePass(code.label, code.text); }

}  // namespace

void LetterItemUI::Created() {
  SideListWindow::Created();
  for (const LetterItemDataCfg& row : ConfigManager::GetConfigList<LetterItemDataCfg>()) {
    // The map points into the config list, so that list must outlive its use here.
    letterItemDataCfgs.emplace(row.ID, &row);
  }
  inquiryitem->InquiryBtn->on_click.Add(this, [this] {
    if (!eventing) InquiryEvent();
  });
}

void LetterItemUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  // CheakTime reads m_clueitem, which the base call has just set; the two calls below need the
  // resulting id.
  m_letterdataid = CheakTime(id);
  LoadLetterItem(m_letterdataid);
  CreateSideWind();
  StartSequence(DelayOne());
  TitleText->SetText(item->TitleName());
  MainText->node().SetLocalPosition(item->ID == kLongCard ? Dpos : Npos);
  CompleteObj->SetActive(item->Complete());
}

void LetterItemUI::OnClose() {
  SideListWindow::OnClose();
  inquiryitem->Recycle();
  if (m_clueitem && m_clueitem->ID == kTutorialCard) GuideManager::Advance(5);
}

void LetterItemUI::Recycle() {
  SideListWindow::Recycle();
  thinksideitem->node().SetActive(false);
  thinkitemgroup->SetAlpha(0);
  thinkitemgroup->node().SetActive(false);
}

// --- The document

int LetterItemUI::CheakTime(int id) const {
  return letters::DocumentAt(m_clueitem->ID, GameManager::Instance()->Cluetime()).value_or(id);
}

void LetterItemUI::LoadLetterItem(int id) {
  NowLetterData = letterItemDataCfgs.at(id);
  SetMainText(NowLetterData->Contents.at(0));
}

void LetterItemUI::SetMainText(const std::string& text) {
  MainText->SetText(GetHandleTextContent(ToolEx::Unescape(text)));
}

std::string LetterItemUI::GetHandleTextContent(const std::string& content) const {
  std::string text = content;
  // Each marker works on the text that the earlier ones left. Only the first passage of a marker
  // is looked up; identical copies are replaced along with it.
  for (int marker = 1; marker <= kMarkerCount; ++marker) {
    const std::string cut = GetCutContent(text, std::to_string(marker));
    if (cut.empty()) continue;
    if (marker == 2) DebugEX::Log("开始替换第二个");
    text = CutReplace(marker, text, cut);
    if (marker == 1) DebugEX::Log("字符处理", "第一次处理是", text, content);
  }
  return text;
}

std::string LetterItemUI::GetCutContent(const std::string& content, const std::string& id) {
  // In "a [1bag] b" marker 1 is found at 2 and the closing bracket at 7, giving "[1bag]". If
  // either is absent the result is empty.
  const std::size_t start = content.find("[" + id);
  const std::size_t end = content.find(']', start);
  return end == std::string::npos ? "" : content.substr(start, end + 1 - start);
}

std::string LetterItemUI::CutReplace(int index, const std::string& content, const std::string& cut) const {
  DebugEX::Log("Cueid", m_clueitem->ID);
  // With no explanation the passage stays as plain text: dropping two characters in front and one
  // behind makes "bag" of "[1bag]".
  return ReplaceAll(content, cut, letters::Explanation(index, *this).value_or(cut.substr(2, cut.size() - 3)));
}

// --- Side labels

void LetterItemUI::CreateSideWind() {
  // Also sets task, on which the check for the thought below relies.
  const Labels needed = GetTaskLabelItem();
  SideListWindow::CreateSideWind();
  for (const Handle<SideWindowItem>& side : sidewinds) {
    if (std::ranges::count(needed, side->labelitem) > 0) side->OpenEnable(true);
  }
  if (!TaskManager::ContainThink(task)) return;
  thinksideitem->node().SetActive(true).BringToFront();
  thinksideitem->SetTitle(GameManager::Instance()->ThinkTitle());
  thinksideitem->OpenEnable(true);
}

ItemUIBase::Labels LetterItemUI::GetTaskLabelItem() {
  const bool timed = std::ranges::count(kTimedCards, m_clueitem->ID) > 0;
  // A timed card's task is looked up with the id of the document on show, so m_letterdataid must
  // be set by now.
  task = timed ? TaskManager::Instance()->GetTaskFormLetter(m_clueitem, m_letterdataid) : GetTask();
  // Without a task the list of ids is empty, and so is the result.
  const std::vector<int> ids = task ? MathG::ToInt(task->Task) : std::vector<int>();
  Labels needed = m_labelitems;
  std::erase_if(needed, [&](const Handle<LabelItem>& label) { return std::ranges::count(ids, label->ID) == 0; });
  return needed;
}

// --- The inquiry

template <class Event>
void LetterItemUI::Launch(Event event) {
  // Set before the event is triggered; if that event ended at once, a later assignment would undo
  // OnEventEnd and leave the window locked.
  eventing = true;
  OpenThinkUI();
  inquiryitem->OpenSuccess();
  GameEvent::Instance()->TriggerEvent(event, this);
}

void LetterItemUI::InquiryEvent() {
  // An event that began before the window opened may have taken its card away.
  if (!m_clueitem || m_clueitem->Leaving()) return Close();
  const int card = m_clueitem->ID;
  if (card == kTutorialCard) GuideManager::Advance(4);

  if (!task) {
    const float time = GameManager::Instance()->Cluetime();
    // Without a task only card 601 has an event, and only from 1000 to 1200 on the clock.
    return card == kMorningCard && time >= 1000 && time <= 1200 ? Launch(kMorning) : inquiryitem->OpenError();
  }
  if (card == kStaffCard && ContainLabel(letters::kStaffNumber.label) && !Spells(letters::kStaffNumber)) {
    return Launch(kWrongStaffNumber);
  }
  if (card == kDoorCard) {
    if (Spells(letters::kDoorCodeA)) return Launch(kDoorOpenedByA);
    // This card never gets as far as its own task: code A, code B and any other key each lead to
    // an event id.
    return Launch(Spells(letters::kDoorCodeB) ? kDoorOpenedByB : kWrongDoorCode);
  }
  // With a wrong code here the press starts nothing and shows no error tab.
  if (card == kDeepDoorCard && !Spells(letters::kDeepDoorCode)) return;
  Launch(task);
}

void LetterItemUI::OpenThinkUI() { tween::ShowAndFade(thinkitemgroup, 0.3f); }

void LetterItemUI::CloseThinkUI() { tween::FadeAndHide(thinkitemgroup, 0.3f); }

void LetterItemUI::OpenInquiryItemState() { tween::Scale(node(), Vec3(0.67f, 0.67f, 1), 0.5f); }

void LetterItemUI::CloseInquiryItemState() { tween::Scale(node(), 1, 0.5f); }

}  // namespace dravok
