#include "board/puzzles/time_clue_item.h"
#include "board/registry/unit_item_manager.h"
#include "framework/debug/debug_ex.h"
#include "shell/host/game_base.h"
#include "story/events/event_table.h"
#include "story/events/game_event.h"
#include "story/script/events_chapter3.h"

namespace dravok::events {
namespace {

// The clock glides to the centre and runs from 4:12 to 4:32 while the chapter closes around it.
void RunClock() {
  const auto close_chapter = [] { GameBase::Instance()->StartSequence(GameEvent::Instance()->Part3To()); };
  const auto clock = UnitItemManager::Instance()->FindClueUnit(kClockCard).As<TimeClueItem>();
  if (!clock) return close_chapter();
  clock->MoveTo({0, 0, 0}, [clock, close_chapter] {
    close_chapter();
    clock->StartTimeRun(4, 12, 20, 0.7f, {});
  });
}

}  // namespace

// A day at the laboratory, and the room at the end of its corridor.
Table Chapter3() {
  using namespace script;
  return {
      {302, kEvent302, {EndEvent()}},
      {304, kEvent304, {EndEvent()}, {Do([] { DebugEX::Log("执行304"); })}},
      {305, kEvent305, {EndEvent(), Gate(), Record()}},
      {306, kEvent306, {EndEvent(), Gate(), CreateLabels({302, 304}), Record()}},
      {307, kEvent307, {EndEvent()}},
      {310, kEvent310, {EndEvent(), Gate(), CreateLabels({307}), Record(), StoryStep(302, 1)}},
      // Past the access desk: the note, the desk and what opened them give way to the rooms behind, and the clock.
      {311,
       kEvent311,
       {CloseWindow(), Gate(), RemoveCards({303, 304}), RemoveLabels({306, 307, 302, 301}),
        CreateCards({308, 309, 310}), CreateClock(kClockCard), Record(), StoryStep(303, 1)}},
      // The observation window (card 308), by the time on the clock. At 4:32 it leads to ending 5.
      {30801, kEvent30801, {EndEvent()}},
      {30802, kEvent30802, {EndEvent()}},
      {30803, kEvent30803, {EndEvent()}},
      {30804, kEvent30804, {EndEvent()}},
      {30805,
       kEvent30805,
       {Interlude(101), OpenNode(3, 21), Banner("3-2"), CloseWindow(), RemoveAllCards(), RemoveAllLabels(),
        Tint(1, 0.2f)}},
      // The desk (card 310), by the time on the clock. Labels 310 and 311 are the halves of a torn note.
      {31001, kEvent31001, {CloseWindow(), Gate(), CreateLabels({310, 312}), Record(), StoryStep(303, 2)}},
      {31002, kEvent31002, {CloseWindow()}},
      {31003, kEvent31003, {CloseWindow(), Gate(), CreateLabels({311}), Record(), StoryStep(303, 3)}},
      // The desk and the window in deep memory.
      {309, kEvent309, {CloseWindow(), Gate(), CreateLabels({316}), Record(), StoryStep(303, 4)}},
      {31301, kEvent31301, {CloseWindow()}},
      {31302, kEvent31302, {EndEvent(), Gate(), CreateLabels({317}), Record()}},
      // Only the clock and its two hands stay.
      {30202, kEvent30202, {KeepOnly(kClockCard, {308, 309}), CloseWindow(), Do(RunClock)}, {Checkpoint()}},
  };
}

}  // namespace dravok::events
