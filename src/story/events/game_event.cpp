/*
 * Starts story events, hands their steps to the typing bubble as the effects of the monologue, and
 * keeps the story flags. Both TriggerEvent overloads look the id up in their own table and meet in
 * Play, which remembers the window and the id in nowitem and taskid. The closing methods, called
 * later by steps, act on those members and not on arguments, so the two must stay put while a
 * monologue runs.
 */
#include "story/events/game_event.h"

#include <algorithm>

#include "board/units/clue_item.h"
#include "board/windows/letter/inquiry_item.h"
#include "board/windows/letter/letter_item_ui.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "story/events/event_table.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

// The one event that is recorded as its monologue starts; its lines can be heard again, but its steps run only the
// first time.
constexpr int kCaseTakenUp = 1;

void GiveBack(LetterItemUI& letter) {
  letter.CloseInquiryItemState();
  letter.CloseThinkUI();
  letter.inquiryitem->CloseSuccess();
  letter.OnEventEnd();
}

}  // namespace

void GameEvent::TriggerEvent(const TaskCfg* task, Handle<ItemUIBase> item) {
  DebugEX::Log("触发时间ID", task->Event);
  Play(task->Event, events::Find(events::TaskEvents(), task->Event), item);
}

// Ids 304 and 305 stand in both tables, so the choice of overload decides which event plays.
void GameEvent::TriggerEvent(int id, Handle<ItemUIBase> item) {
  DebugEX::Log("触发事件ID", id);
  Play(id, events::Find(events::CodeEvents(), id), item);
}

void GameEvent::Play(int id, const events::Event* event, Handle<ItemUIBase> item) {
  if (item && item->m_clueitem) item->m_clueitem->OnCompleteTask(id);
  const auto bubble = TakeItemUI::Instance();
  // The monologue that is running still needs its own window and id.
  if (!bubble->takeing) {
    nowitem = item;
    taskid = id;
  }
  if (!event) return;

  // The pointer is still good when the effects run, because the tables are function-local statics
  // that nothing changes.
  Action effects = [event] { events::Run(event->steps, event->id); };
  const bool taken_up = id == kCaseTakenUp;
  if (taken_up) {
    const bool heard = GetAlreadyContainId(id);
    DebugEX::Log(heard ? "问题是2" : "问题是1");
    if (heard) effects = nullptr;
  }
  events::Run(event->opening, id);
  const bool taken = bubble->Take(event->lines, effects, ColorType::White, 0);
  events::Run(event->asked, id);
  // When the bubble is busy, nowitem still belongs to the running monologue, so a refusal gives
  // back item instead.
  if (taken) {
    if (taken_up) AlreadyCompleteEvent.push_back(id);
    return;
  }
  // Nothing will end the window's event: the player gets it back, to try again.
  if (const auto letter = item.As<LetterItemUI>()) GiveBack(*letter);
}

bool GameEvent::SetFlagOnce(int id) {
  if (GetAlreadyContainId(id)) return false;
  AlreadyCompleteEvent.push_back(id);
  return true;
}

bool GameEvent::GetAlreadyContainId(int id) const {
  return std::ranges::find(AlreadyCompleteEvent, id) != AlreadyCompleteEvent.end();
}

void GameEvent::Recycle() {
  AlreadyCompleteEvent.clear();
  AlreadyClue.clear();
  b_part7lock = false;
}

void GameEvent::CloseLetterUI() {
  if (const auto letter = nowitem.As<LetterItemUI>()) GiveBack(*letter);
}

void GameEvent::CloseLetterThinkAndLetter() {
  CloseLetterUI();
  if (const auto letter = nowitem.As<LetterItemUI>()) letter->Close();
}

void GameEvent::CompleteCard() {
  if (!nowitem || !nowitem->m_clueitem) return;
  nowitem->m_clueitem->SetComplete();
  nowitem->m_clueitem->RefreshState();
}

void GameEvent::Take1BackEnd() {
  using namespace events;
  // CompleteCard needs its qualifier: inside this class the plain name finds the member function,
  // which is not a step.
  Run({CreateCards({2}), events::CompleteCard()}, taskid);
}

void GameEvent::LetterTakeBackEnd() {
  using namespace events;
  // IfNew has to come before Record, or label 1 would not be created even the first time. A repeat
  // skips the label but still closes the window and adds the flag again.
  Run({CloseWindow(), IfNew({CreateLabels({1})}), Record()}, taskid);
}

void GameEvent::LetterTakeBackEnd2() {
  using namespace events;
  Run({CloseWindow(), IfNew({CreateCards({4})}), Record()}, taskid);
}

}  // namespace dravok
