#pragma once

#include <functional>
#include <map>
#include <vector>

#include "story/events/event_steps.h"
#include "story/script/lines.h"

namespace dravok::events {

// A story event: Sek thinks its lines, and when the bubble closes its steps change the story.
struct Event {
  int id;
  std::reference_wrapper<const script::Lines> lines;
  Steps steps;
  Steps opening{};  // Run before the monologue is asked for,
  Steps asked{};    // and right after, whether or not the bubble took it.
};
using Table = std::vector<Event>;

// Chapter 5 has no events: it is played by dragging labels into the stone.
Table Chapter1();
Table Chapter2();
Table Chapter3();
Table Chapter4();
Table Chapter6();
Table Chapter7();
Table Chapter8();

// The events that a task row can name.
const Table& TaskEvents();
// The same, by the chapter whose rows fire them.
const std::map<int, Table>& TaskEventsByChapter();

// The letter window's answers to a code or a time. Their ids are apart from those of the task events.
const Table& CodeEvents();

const Event* Find(const Table& table, int id);

}  // namespace dravok::events
