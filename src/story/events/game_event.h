#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "framework/core/singleton.h"
#include "story/events/story_cards.h"

namespace dravok {

class ItemUIBase;
class LabelItem;
struct TaskCfg;

namespace events {
struct Event;
}

// The story's event script. The board hands it an event when the player investigates a card; it types the event's
// monologue and then applies its effects, as the tables in this folder list them. It keeps the story's flags, and
// carries the story across the borders of chapters and between the layers of memory.
class GameEvent : public Singleton<GameEvent> {
 public:
  // The story flags: events and moments that have happened. An id may stand more than once.
  std::vector<int> AlreadyCompleteEvent;
  // The cards that are marked complete.
  std::vector<int> AlreadyClue;
  // The latest event, and the window that fired it; a plain card has no window.
  int taskid = 0;
  Handle<ItemUIBase> nowitem;
  // The outer door of chapter 7 has been opened.
  bool b_part7lock = false;
  // The lamp room of chapter 8 has been reached.
  bool theend = false;
  // The fragments of chapter 5.
  std::vector<Handle<LabelItem>> currentlabellist;

  // Plays the event of a task, or the answer to a code or a time. While another monologue runs only what goes before
  // the event's monologue happens, and the window is given back so that the player can try again.
  void TriggerEvent(const TaskCfg* task, Handle<ItemUIBase> item);
  void TriggerEvent(int id, Handle<ItemUIBase> item);

  bool GetAlreadyContainId(int id) const;
  // Sets a flag, and returns whether it was new.
  bool SetFlagOnce(int id);
  // Forgets the playthrough.
  void Recycle();

  // --- When an event's monologue closes
  // Gives the letter window back to the player.
  void CloseLetterUI();
  // Gives it back and closes it.
  void CloseLetterThinkAndLetter();
  void CompleteCard();
  void Take1BackEnd();
  void LetterTakeBackEnd();
  void LetterTakeBackEnd2();
  void LetterTake() {}

  // --- Between chapters. The sequences run on the game host, so that closing a window does not end them.
  // Enters a chapter; 3, 4, 6 and 8 open with a chapter card and a dialogue.
  void PageEvent(int page);
  // The ends of chapters 3 and 4, and the opening of chapter 5.
  Sequence Part3To();
  Sequence DelayDo411End();
  Sequence DelayEvent3();
  // Ends chapter 5 if no label is left.
  void OnCheckPart5();
  // What follows white report `id`.
  void WhiteEndEvent(int id);
  // The close of the last chapter: the ending that the player's sanity has earned.
  Sequence TheEnd();

  // --- Memory. `memory` is the layer just entered: 0 shallow, 1 deep.
  void OnMemoryChange(int memory);
  void MemoryEventForZero(int memory);

 private:
  void Play(int id, const events::Event* event, Handle<ItemUIBase> item);
  Sequence WhiteEndIE(int id);
  void OpenChapter5();
  // Those of `currentlabellist` that are still on the board.
  std::vector<Handle<LabelItem>> Fragments() const;
};

}  // namespace dravok
