#include "story/events/event_table.h"
#include "story/script/events_chapter8.h"

namespace dravok::events {

// The lighthouse.
Table Chapter8() {
  using namespace script;
  return {
      {801, kEvent801, {EndEvent()}},
      {802, kEvent802, {EndEvent(), Gate(), CreateLabels({801, 802, 803}), Record()}},
      {803, kEvent803, {EndEvent()}},
      // Naming the letter's writer leads up to the lamp room.
      {80302, kEvent80302, {RemoveAllCards(), RemoveAllLabels(), CloseWindow(), Interlude(12)}},
      {805, kEvent805, {EndEvent()}},
      {806, kEvent805, {EndEvent()}},
      {807, kEvent807, {EndEvent()}},
      {808, kEvent805, {EndEvent()}},
      // The lamp in deep memory brings the white stone, and with it the final choice.
      {809,
       kEvent809,
       {RemoveAllCards(), RemoveAllLabels(), CloseWindow(), Interlude(13), Tint(0, 0.5f), StoryStep(801, 2)}},
  };
}

}  // namespace dravok::events
