#include "story/events/event_table.h"
#include "story/script/events_chapter3.h"
#include "story/script/events_chapter6.h"
#include "story/script/events_chapter7.h"

namespace dravok::events {

const Table& CodeEvents() {
  using namespace script;
  static const Steps inner_door_opens{CloseWindow(), RemoveAllCards(), RemoveAllLabels(), CreateCards({715})};
  static const Table table{
      // A wrong number at the access desk of chapter 3.
      {304, kEvent304, {EndEvent()}},
      // The cafe of chapter 6 is open: its counter, the telephone, the measuring cup, the coffee machine, the powder.
      {1000,
       kEvent1000,
       {CloseWindow(), RemoveAllCards(), RemoveAllLabels(), CreateCards({603, 604}), CreateDial(605),
        CreateCards({606}), CreateDialLabel(604), StoryStep(601, 2)}},
      // The inner door of chapter 7, with a wrong code and with each of its two right ones.
      {305, kEvent305WrongCode, {EndEvent()}},
      {70201, kEvent70201, inner_door_opens},
      {70202, kEvent70202, inner_door_opens},
  };
  return table;
}

}  // namespace dravok::events
