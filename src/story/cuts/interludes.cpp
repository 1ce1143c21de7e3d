/*
 * Keeps the course of the story as data: one table pairs each interlude's lines with the steps
 * that follow them, the other lists the steps after each dialogue. The functions above the tables
 * only build steps, whose work is done when they are run and not when the table is built. The
 * tables lead into each other: interlude 9 opens dialogue 8, whose row goes on to interlude 10.
 */
#include "story/cuts/interludes.h"

#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/cuts/page_cut_ui.h"
#include "story/events/game_event.h"
#include "story/events/story_cards.h"
#include "story/script/chapters.h"
#include "story/script/dialogues.h"
#include "story/script/endings.h"
#include "story/script/interludes.h"
#include "story/stone/stone_clue_item.h"

namespace dravok {
namespace {

using namespace events;
using namespace script;

// The flag is the opposite of the argument: AllowSaving(false) sets NotSave to true, and it stays
// so until something clears it.
Step AllowSaving(bool allowed = true) {
  return Do([=] { ArchiveManager::NotSave = !allowed; });
}
Step SaveLevel() { return Do(ArchiveManager::SaveToJosn); }
Step SaveGame() { return Do(ArchiveManager::SaveToJosnFormGameData); }
Step NoReportPending() {
  return Do([] { GameManager::Instance()->b_white = false; });
}
// The chapter need not match the interlude's id: interlude 5 loads page 4, and interlude 8 loads
// page 7.
Step Page(int chapter) {
  return Do([=] { GameManager::Instance()->LoadPage(chapter); });
}
Step Tasks(int chapter) {
  return Do([=] { TaskManager::Instance()->InitData(chapter); });
}
Step OpenChapter(int chapter) {
  return Do([=] { GameEvent::Instance()->PageEvent(chapter); });
}
Step StartGuide() {
  return Do([] { UnitUIManager::Instance()->OpenGuideUI(1); });
}
Step MemoryPanel() {
  return Do([] { UnitUIManager::Instance()->OpenMemoryUI(); });
}
Step Report(int id) {
  return Do([=] { UnitUIManager::Instance()->OpenWhiteReporItemUI(id); });
}
Step FinalChoice(int stage) {
  return Do([=] { UnitUIManager::Instance()->OpenTheEndChooseUI(stage); });
}
Step CreateWhiteStone() {
  return Do([] { UnitItemManager::Instance()->CreatWhiteStoneItem(kStoneCard); });
}
// The card's closing fade takes its alpha to 0 but does not deactivate the node; this step does.
Step HideChapterCard() {
  return Do([] { CutUI::Instance()->pagecutUi->node().SetActive(false); });
}

Step BoardPanels() {
  return Do([] {
    UnitUIManager::Instance()->OpenBaseUI();
    UnitUIManager::Instance()->OpenMemoryUI();
  });
}

// Names go by side, not by role. Interlude 7 passes the detective's name as `youname`, the side
// that speaks first, though by default the detective is on the other.
Step Dialogue(int id, const std::string& myname = "", const std::string& youname = "") {
  return Do([=] { CutUI::Instance()->OpenTakeCut(id, myname, youname); });
}

// Interludes 101 to 106 lead to endings 5 to 10, and 107 to 110 to endings 1 to 4. This must agree
// with EndingInterlude: sanity 60 gives interlude 110, which opens ending 4.
Step Ending(int number) {
  return Do([=] { UnitUIManager::Instance()->OpenEndUI(kEndingTitles.at(number), number); });
}

// Shows the chapter's card, and takes the steps when it has gone.
Step AfterChapterCard(int chapter, const Steps& then) {
  // Both lambdas capture by copy, because the caller's list of steps is gone by the time the card
  // has faded out.
  Step step = Do([=] { CutUI::Instance()->DoPageCut(kChapterTitles.at(chapter), [=] { Run(then, chapter); }); });
  NameWhatItRuns(step, then);
  return step;
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. A row refers to its
// lines without copying them, so they must outlive the table. Row 11 allows saving for its own
// save and then forbids it; row 12 allows it again.
const std::map<int, Narration>& Interludes() {
  // clang-format off
  static const std::map<int, Narration> table{
      {1, {kInterlude1, {AfterChapterCard(1, {StartGuide(), AllowSaving(), Page(1), HideChapterCard(),
                                              CreateCards({1}), BoardPanels()})}}},
      {2, {kInterlude2, {AfterChapterCard(2, {AllowSaving(), MemoryPanel(), Page(2), Tasks(2), HideChapterCard(),
                                              Do([] { DebugEX::Log("创造物体  -- 2"); }),
                                              CreateCards({201, 202, 203, 205})})}}},
      {3, {kInterlude3, {NoReportPending(), AllowSaving(), BoardPanels(), CreateCards({301, 302, 303, 304}),
                         CreateLabels({301})}}},
      {301, {kInterlude301, {RemoveCards({303, 304}), CreateCards({308, 309, 310}), CreateClock(kClockCard)}}},
      {4, {kInterlude4, {NoReportPending(), BoardPanels(), AllowSaving(), CreateCardAtCentre(401)}}},
      {5, {kInterlude5, {Page(4), Tasks(4), Tint(2, 1), Report(3)}}},
      {6, {kInterlude6, {OpenChapter(6)}}},
      {7, {kInterlude7, {Dialogue(7, kUnknownSpeakerName, kDetectiveName)}}},
      {8, {kInterlude8, {AllowSaving(), BoardPanels(), Tasks(7), Page(7), CreateCards({701, 702}), CreateLabels({701}),
                         CreateCards({713})}}},
      {9, {kInterlude9, {Dialogue(8)}}},
      {10, {kInterlude10, {CreateStone()}}},
      {11, {kInterlude11, {NoReportPending(), CreateCards({801, 802, 803}), BoardPanels(), AllowSaving(), SaveLevel(),
                           AllowSaving(false)}}},
      {12, {kInterlude12, {BoardPanels(), AllowSaving(), CreateCards({805, 806, 807, 808}),
                           Do([] { GameEvent::Instance()->theend = true; })}}},
      {13, {kInterlude13, {CreateWhiteStone(), Tint(2, 1)}}},
      {14, {kInterlude14, {FinalChoice(2)}}},
      {15, {kInterlude15, {Tint(2, 1), Report(5)}}},

      {101, {kInterlude101, {Ending(5)}}},
      {102, {kInterlude102, {Ending(6)}}},
      {103, {kInterlude103, {Ending(7)}}},
      {104, {kInterlude104, {Ending(8)}}},
      {105, {kInterlude105, {Ending(9)}}},
      {106, {kInterlude106, {OpenNode(GameLineManager::kEndingLine, 10), Ending(10)}}},
      {107, {kInterlude107, {Ending(1)}}},
      {108, {kInterlude108, {Ending(2)}}},
      {109, {kInterlude109, {Ending(3)}}},
      {110, {kInterlude110, {Ending(4)}}},
  };
  // clang-format on
  return table;
}

// An id without a row has nothing after it, since TakeEndEvent looks it up with find. Row 7 is
// decided when the dialogue ends: if LoadTake opened node 62 at its start, interlude 104 and then
// ending 8 follow, otherwise interlude 8.
const std::map<int, Steps>& DialogueEnds() {
  static const std::map<int, Steps> table{
      {1, {Interlude(1)}},
      {2, {Interlude(2)}},
      {3, {Interlude(3)}},
      {4, {Interlude(4)}},
      // The cards come before the save: an empty board cannot be played on.
      {6,
       {NoReportPending(), AllowSaving(), CreateCards({601}), CreateClock(602), SaveLevel(), SaveGame(), AllowSaving(),
        BoardPanels()}},
      // Whoever has followed the water tank this far ends in it.
      {7, {IfNode(2, 62, {Interlude(104)}, {Interlude(8)})}},
      {8, {Interlude(10)}},
      {9, {Interlude(11)}},
  };
  return table;
}

}  // namespace dravok
