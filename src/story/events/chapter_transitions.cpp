/*
 * Moves the story between chapters. PageEvent loads a page and, for a chapter listed in kOpenings,
 * chains its task rows, title card and dialogue; the timed sequences and OnCheckPart5 play the
 * chapter ends and the start of chapter 5. Callbacks given to the cut and typing windows carry the
 * second half of a transition, so the order of calls and the waits hold a scene together.
 */
#include <algorithm>
#include <array>

#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/units/label_item.h"
#include "framework/camera/camera_control.h"
#include "framework/debug/debug_ex.h"
#include "shell/state/game_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/events/game_event.h"
#include "story/script/chapters.h"
#include "story/stone/stone_clue_item.h"
#include "story/typing/take_item_ui.h"

// How the event script carries the story from one chapter into the next.
namespace dravok {
namespace {

// When an opening chapter's task rows come into force. Those of chapter 6 are in force before its opening.
enum class Tasks { kBeforeCard, kAfterCard, kAlready };

// The chapters that open with their card and a dialogue; the dialogue's end sets the board up.
struct ChapterOpening {
  int chapter;
  Tasks tasks;
  // Not always the chapter number: chapter 8 opens with dialogue 9.
  int dialogue;
};
constexpr std::array kOpenings{
    ChapterOpening{.chapter = 3, .tasks = Tasks::kBeforeCard, .dialogue = 3},
    ChapterOpening{.chapter = 4, .tasks = Tasks::kAfterCard, .dialogue = 4},
    ChapterOpening{.chapter = 6, .tasks = Tasks::kAlready, .dialogue = 6},
    ChapterOpening{.chapter = 8, .tasks = Tasks::kBeforeCard, .dialogue = 9},
};

}  // namespace

// A page without an entry in kOpenings, such as 7, is only loaded. Otherwise the task rows come in
// before the card (3 and 8), in its callback (4) or not here at all (6). The callback may keep the
// iterator because kOpenings has static storage.
void GameEvent::PageEvent(int page) {
  GameManager::Instance()->LoadPage(page);
  const auto opening = std::ranges::find(kOpenings, page, &ChapterOpening::chapter);
  if (opening == kOpenings.end()) return;
  if (opening->tasks == Tasks::kBeforeCard) TaskManager::Instance()->InitData(page);
  CutUI::Instance()->DoPageCut(script::kChapterTitles.at(page), [opening] {
    if (opening->tasks == Tasks::kAfterCard) TaskManager::Instance()->InitData(opening->chapter);
    CutUI::Instance()->OpenTakeCut(opening->dialogue, "", "");
  });
}

Sequence GameEvent::Part3To() {
  const auto board = UnitItemManager::Instance();
  co_await Seconds{1};
  TakeItemUI::Instance()->TakeWhenFree(script::kChapter3ClockRuns, {}, ColorType::White, 0.1f);
  co_await Seconds{16};
  // Looked up only now, 17 seconds in. If the clock has gone by then, the labels are not moved and
  // the sequence carries on.
  if (const auto clock = board->FindClueUnit(kClockCard)) {
    board->MoveToTargetAndDestory(ItemUnitType::Label, board->LabelItemsDic, clock);
  }
  co_await Seconds{0.5f};
  board->DestroyAllClueItem();
  co_await Seconds{1};
  TakeItemUI::Instance()->TakeWhenFree(script::kChapter3BoardEmptied, {}, ColorType::White, 0.1f);
  co_await Seconds{5};
  board->CreatDravokItem(kStoneCard);
}

Sequence GameEvent::DelayDo411End() {
  co_await Seconds{0.5f};
  CutUI::Instance()->DoTakeMid(5, false);
}

Sequence GameEvent::DelayEvent3() {
  co_await Seconds{2};
  for (const auto& fragment : Fragments()) fragment->OnDrak({});
  const auto stone = StoneClueItem::OnBoard();
  co_await Seconds{0.5f};
  CameraControl::Instance()->DoColor(0, 1);
  co_await Seconds{2};
  // Calls Fragments again when it runs, so a label that has gone in the meantime gets no line.
  const auto tie_fragments = [this, stone] {
    if (!stone) return;
    for (const auto& fragment : Fragments()) LineUnitManager::Instance()->CreatLineUnit(fragment, stone);
  };
  TakeItemUI::Instance()->TakeWhenFree(script::kChapter5Opening, Owned(this, tie_fragments), ColorType::White, 0.07f);
}

// Counts every label on the board, not only the fragments, and does nothing more while one is
// left.
void GameEvent::OnCheckPart5() {
  const int labels = static_cast<int>(UnitItemManager::Instance()->LabelItemsDic.size());
  DebugEX::Log("LabelItem Count", labels);
  if (labels > 0) return;
  DebugEX::Log("第五章完成");
  CameraControl::Instance()->DoColor(0, 1);
  // Puts the task rows of chapter 6 in force itself, which is why kOpenings marks that chapter
  // kAlready.
  const auto to_chapter6 = [] {
    UnitItemManager::Instance()->DestroyClueItem(kStoneCard);
    GameManager::Instance()->LoadPage(6);
    TaskManager::Instance()->InitData(6);
    CutUI::Instance()->DoTakeMid(6, false);
  };
  TakeItemUI::Instance()->TakeWhenFree(script::kChapter5Complete, to_chapter6, ColorType::White, 0.07f);
}

// Filters a copy, so currentlabellist keeps its empty handles and its labels with ID 0.
std::vector<Handle<LabelItem>> GameEvent::Fragments() const {
  std::vector<Handle<LabelItem>> on_board = currentlabellist;
  std::erase_if(on_board, [](const Handle<LabelItem>& label) { return !label || label->ID == 0; });
  return on_board;
}

}  // namespace dravok
