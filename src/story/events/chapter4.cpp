#include "shell/host/game_base.h"
#include "story/events/event_table.h"
#include "story/events/game_event.h"
#include "story/script/events_chapter4.h"

namespace dravok::events {
namespace {

// The way down into the station: each card gives a clue and makes room for the next.
Steps Descend(int step, int label, int next_card) {
  return {StoryStep(401, step), RemoveAllCards(), CreateLabels({label}), CreateCardAtCentre(next_card), CloseWindow()};
}

// The notebook gives way to the subway map (406) and its first question (407).
Steps UnfoldMap(const Steps& then = {}) {
  Steps steps{StoryStep(402, 1), CreateLabels({404, 405, 406}), RemoveAllCards(), CloseWindow(),
              CreateCards({406, 407})};
  steps.insert(steps.end(), then.begin(), then.end());
  return steps;
}

// The journey's end: the terminus (411) and the empty carriage (409) go, and the board is emptied.
Steps EmptyStation(const Steps& then, Steps steps = {}) {
  for (Step step : {CloseWindow(), RemoveCards({411, 409}), RemoveAllCards(), RemoveAllLabels()}) {
    steps.push_back(std::move(step));
  }
  steps.insert(steps.end(), then.begin(), then.end());
  return steps;
}

}  // namespace

// The search along line four.
Table Chapter4() {
  using namespace script;
  const Steps line_named{StoryStep(402, 2),  CloseWindow(),      Gate(),  RemoveLabels({401, 404, 405, 406, 407}),
                         CreateCards({408}), RemoveCards({407}), Record()};
  const Step close_chapter = Do([] { GameBase::Instance()->StartSequence(GameEvent::Instance()->DelayDo411End()); });
  return {
      // The station entrance and the locker, each as either layer of memory shows it.
      {401, kEvent401, Descend(2, 401, 403)},
      {402, kEvent401, Descend(2, 40102, 40302)},
      {403, kEvent403, Descend(3, 402, 404)},
      {40302, kEvent403, Descend(3, 40202, 404)},
      {404, kEvent404, {EndEvent()}},
      {40402, kEvent40402, UnfoldMap()},
      {40403, kEvent40402, UnfoldMap({OpenNode(4, 21), Banner("4-2")})},
      {40404, kEvent40402, UnfoldMap({OpenNode(4, 22), Banner("4-2")})},
      {407, kEvent407, line_named},
      {40702, kEvent407, line_named},
      // One card follows the journey from stop to stop.
      {408, kEvent408, {StoryStep(402, 3), CloseWindow(), Rekey(408, 410)}},
      {410, kEvent410, {StoryStep(402, 4), CloseWindow(), Rekey(410, 411)}},
      {411, kEvent411, EmptyStation({close_chapter}, {Checkpoint()})},
      // For a player whose answers in the reports opened node (2, 51), the sample leads to ending 6.
      {41102,
       kEvent41102,
       {IfNode(2, 51, EmptyStation({OpenNode(2, 61), Banner("2-6"), Tint(1, 0.2f), Interlude(102)}),
               EmptyStation({close_chapter}))}},
  };
}

}  // namespace dravok::events
