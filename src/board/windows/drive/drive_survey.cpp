/*
 * Plays Sek's lines about an unlocked text and then applies what follows from them on the board,
 * in the story steps and on the timeline. `SurveyClick` chooses the lines and their outcome
 * together, first by card, then by linked label for the note or by layer of memory for the drive.
 * The outcome waits until the lines have been spoken.
 */
#include "board/registry/unit_item_manager.h"
#include "board/windows/drive/u_disc_item_ui.h"
#include "board/windows/unit_ui_manager.h"
#include "shell/state/game_line_manager.h"
#include "story/events/game_event.h"
#include "story/script/drive.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

constexpr int kResearchDataLabel = 307;

void OpenTimelineNode(int branch, const char* name) {
  GameLineManager::Instance()->OpenGameLine(2, branch);
  UnitUIManager::Instance()->OpenUnlockPromptItemUI(name, true, false);
}

// The admission report describes the bag, which opens the inference.
void AfterAdmissionReport() {
  // The survey can be repeated; the flag keeps its labels, clue and step to the first time.
  if (!GameEvent::Instance()->SetFlagOnce(21001)) return;
  UnitItemManager& board = *UnitItemManager::Instance();
  for (const int label : {229, 230, 231, 232}) board.GiveLabel(label);
  board.GiveClue(211);
  board.DestroyLabelItem(221);
  GameManager::Instance()->SetStep(203, 2);
}

void AfterDisappearances() {
  OpenTimelineNode(22, "2-2");
  GameEvent::Instance()->SetFlagOnce(21002);
}

void AfterNote() {
  if (!GameEvent::Instance()->SetFlagOnce(22001)) return;
  UnitItemManager::Instance()->GiveLabel(306);
  GameManager::Instance()->SetStep(301, 2);
}

// Only a Sek who has already begun to doubt makes anything of the data.
void AfterNoteWithData() {
  // The order matters: while the `ExitGameLine` test fails the flag stays unset, so a later survey
  // can still reach this outcome.
  if (!GameLineManager::Instance()->ExitGameLine(2, 31) || !GameEvent::Instance()->SetFlagOnce(31100)) return;
  OpenTimelineNode(41, "2-4");
  UnitItemManager::Instance()->GiveLabel(318);
}

}  // namespace

void UDiscItemUI::SurveyClick() {
  const auto survey = [this](const script::Lines& lines, void (*outcome)()) {
    // Sets `CannotClose`, which also makes `InsertClick` ignore further presses until
    // `CloseThink`.
    OpenThink();
    const Action done = [this, outcome] {
      // The window is released before the outcome runs, since that may open a prompt of its own.
      CloseThink();
      outcome();
    };
    TakeItemUI::Instance()->TakeWhenFree(lines, Owned(this, done));
  };
  if (card_id_ == kNoteCard) {
    ContainLabel(kResearchDataLabel) ? survey(script::kNoteSurveyWithData, AfterNoteWithData)
                                     : survey(script::kNoteSurvey, AfterNote);
  } else if (GameManager::Instance()->memory == Memory::Deep) {
    survey(script::kDriveDeepSurvey, AfterDisappearances);
  } else {
    survey(script::kDriveShallowSurvey, AfterAdmissionReport);
  }
}

}  // namespace dravok
