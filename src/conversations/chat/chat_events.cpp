#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/windows/unit_ui_manager.h"
#include "conversations/chat/chat_item_ui.h"
#include "engine/time/timed_work.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/tool_ex.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/events/game_event.h"
#include "story/guide/guide_manager.h"

namespace dravok {
namespace {

// The two answers of chapter 1 that cannot both be true.
constexpr std::pair<int, int> Doubtfulpoint[] = {{5, 6}};

// The questions that move chapter 6 on. Serving the wrong drink also opens a branch of the timeline.
struct StoryStep {
  int think_row;
  int main_step;
  int step;
  int branch = 0;
};
constexpr StoryStep kStorySteps[] = {{3, 601, 3}, {4, 602, 1},     {5, 602, 3},
                                     {6, 603, 1}, {8, 602, 3, 21}, {9, 602, 3, 22}};

constexpr int kSecondVisitFlag = 6001;

void ClearBoard() {
  UnitItemManager::Instance()->DestroyAllClueItem();
  UnitItemManager::Instance()->DestroyAllLabelItem();
}

}  // namespace

void ChatItemUI::HandeleEvent(int id) {
  DebugEX::Log("触发事件", id);
  CloseContrad();
  CheckDoubtfulpoint();
  OnChatEvent(id);
}

void ChatItemUI::EndEnquiry(int id) {
  HandeleEvent(id);
  DebugEX::Log("事件返回啊");
  CloseContrad();
}

void ChatItemUI::CheckDoubtfulpoint() {
  for (const auto& [a, b] : Doubtfulpoint) {
    if (ToolEx::IsTriggerNum(lastThink, nowThink, a, b)) OpenContrad();
  }
}

// A question can be asked again, so each event must bear being fired twice.
void ChatItemUI::OnChatEvent(int id) {
  UnitItemManager& board = *UnitItemManager::Instance();
  switch (id) {
    case 3:
      return OpenContrad();
    case 5:  // The enquiry of chapter 1 turns up the stone.
      ArchiveManager::SaveCheckpoint();
      if (!board.FindClueUnit(kStoneCard)) board.CreatDravokItem(kStoneCard);
      return;
    case 608:  // The first drink is served.
      b_reset = true;
      board.RefreshClueItem(604, 609);
      board.GiveLabel(609);
      return;
    case 609:
      if (!GameEvent::Instance()->SetFlagOnce(kSecondVisitFlag)) return;
      for (const int label : {610, 611, 612, 613, 614}) board.GiveLabel(label);
      return;
    case 623:  // The second.
      b_reset = true;
      board.GiveClue(611);
      return board.RefreshClueItem(609, 613);
    case 636:  // The third, after which the drinks and their makings have no more use.
      board.DestroyAllClueItem();
      for (const int label : {605, 606, 607, 608, 610, 611, 612, 613, 614}) board.DestroyLabelItem(label);
      board.GiveClue(615);
      return;
    case 642:
      b_the6specil = true;
      return;
    case 61906:  // The wrong drink, for the second time: on to ending 7.
      ClearBoard();
      return CutUI::Instance()->DoTakeMid(103, false);
  }
}

void ChatItemUI::DoEvent(int eventid) {
  for (const StoryStep& step : kStorySteps) {
    if (step.think_row != eventid) continue;
    GameManager::Instance()->SetStep(step.main_step, step.step);
    if (step.branch == 0) continue;
    GameLineManager::Instance()->OpenGameLine(6, step.branch);
    UnitUIManager::Instance()->OpenUnlockPromptItemUI("6-2", true, false);
  }
}

void ChatItemUI::OnLeaveCard() {
  if (LeavingGoesOn()) {
    ClearBoard();
    CallAfter(CutUI::Instance(), 0.5f, TakeMid7);
  }
  if (card_id_ == 6) GuideManager::Advance(9);
}

void ChatItemUI::TakeMid7() { CutUI::Instance()->DoTakeMid(7, false); }

}  // namespace dravok
