#include "story/events/event_table.h"

#include <algorithm>

namespace dravok::events {

const Table& TaskEvents() {
  static const Table table = [] {
    Table all;
    for (const auto chapter : {Chapter1, Chapter2, Chapter3, Chapter4, Chapter6, Chapter7, Chapter8}) {
      std::ranges::move(chapter(), std::back_inserter(all));
    }
    return all;
  }();
  return table;
}

const Event* Find(const Table& table, int id) {
  const auto event = std::ranges::find(table, id, &Event::id);
  return event == table.end() ? nullptr : &*event;
}

}  // namespace dravok::events
