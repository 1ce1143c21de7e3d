/*
 * Joins the chapter tables into one list in chapter order and finds events by id; both collections
 * are built once, on first use, and then shared.
 */
#include "story/events/event_table.h"

#include <algorithm>

namespace dravok::events {

const std::map<int, Table>& TaskEventsByChapter() {
  static const std::map<int, Table> chapters{{1, Chapter1()}, {2, Chapter2()}, {3, Chapter3()}, {4, Chapter4()},
                                             {6, Chapter6()}, {7, Chapter7()}, {8, Chapter8()}};
  return chapters;
}

const Table& TaskEvents() {
  static const Table table = [] {
    Table all;
    for (const auto& [chapter, events] : TaskEventsByChapter()) std::ranges::copy(events, std::back_inserter(all));
    return all;
  }();
  return table;
}

// Searches from the front: the first match wins if an id repeats, and an unknown id gives null.
const Event* Find(const Table& table, int id) {
  const auto event = std::ranges::find(table, id, &Event::id);
  return event == table.end() ? nullptr : &*event;
}

}  // namespace dravok::events
