#include "story/events/event_table.h"
#include "story/script/events_chapter6.h"

namespace dravok::events {

// The cafe. Dial labels 602, 603 and 604 are its milk, chocolate and coffee powder.
Table Chapter6() {
  using namespace script;
  return {
      {607, kEvent607, {CloseWindow(), CreateDialLabel(604)}},
      // The counter (card 603) has the milk, and the cabinet (608) the chocolate.
      {6011, kEvent6011, {EndEvent()}},
      {6012, kEvent6012, {EndEvent(), Gate(), CreateDialLabel(602), Record(), StoryStep(602, 2)}},
      {6013, kEvent6013, {EndEvent()}},
      {6014, kEvent6014, {EndEvent()}},
      {6015, kEvent6015, {EndEvent()}},
      {6016, kEvent6016, {EndEvent(), Gate(), CreateDialLabel(603), Record()}},
      // Labels 610 to 614 name the places in the cabinet.
      {614,
       kEvent614,
       {CloseWindow(), CreateCards({615}), RemoveCards({614}), RemoveLabels({612, 613, 614, 610, 611})}},
      // The missing-person files, and the card on which they are reasoned out.
      {615,
       kEvent615,
       {CloseWindow(), RemoveAllCards(), RemoveAllLabels(), CreateCards({616}),
        CreateLabels({620, 621, 622, 623, 624, 625, 626})}},
  };
}

}  // namespace dravok::events
