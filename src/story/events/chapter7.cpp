#include "story/events/event_table.h"
#include "story/events/game_event.h"
#include "story/script/events_chapter7.h"

namespace dravok::events {

// The laboratory's two doors, and the files behind them.
Table Chapter7() {
  using namespace script;
  // Three deep memories can be read in any order; the last of them moves the story on.
  const Step when_all_remembered = IfLabels({705, 702, 711}, {StoryStep(702, 1)});
  const Step keep_door_open = Do([] { GameEvent::Instance()->b_part7lock = true; });
  return {
      {701, kEvent701, {EndEvent()}},
      // The outer door (704) stands open (712) from now on.
      {704,
       kEvent704,
       {CloseWindow(), CreateCards({706, 707, 708}), keep_door_open, Rekey(704, 712), StoryStep(701, 2)}},
      {705, kEvent705, {EndEvent(), Gate(), CreateLabels({702}), Record(), when_all_remembered}},
      {706, kEvent706, {EndEvent(), Gate(), CreateLabels({709}), Record()}},
      {707, kEvent707, {EndEvent(), Gate(), CreateLabels({705, 706}), Record(), when_all_remembered}},
      {70801, kEvent70801, {EndEvent()}},
      {70802, kEvent70802, {EndEvent(), Gate(), CreateLabels({711}), Record(), when_all_remembered}},
      {711, kEvent711, {EndEvent(), Gate(), CreateLabels({710}), Record()}},
      // Only a player who noted the white sample in chapter 4 recognises it here.
      {71102, kEvent71102, {EndEvent(), Gate(), IfNode(4, 22, {OpenNode(4, 32), Banner("4-3")}), Record()}},
      // The founder's plaque is complete: what filled it in is spent, and its back (714) tells of the inner door.
      {70502,
       kEvent70502,
       {EndEvent(), Gate(), RemoveCards({711, 709, 713}), RemoveLabels({703, 710, 711, 708}), Rekey(710, 714), Record(),
        StoryStep(703, 1)}},
      // The inner room: three subjects' files, and the card (720) on which they are compared.
      {715, kEvent715, {StoryStep(704, 1), CloseWindow(), RemoveAllCards(), CreateCards({716, 717, 718, 720})}},
      {716, kEvent716, {EndEvent(), Gate(), CreateLabels({712}), Record()}},
      {717, kEvent717, {EndEvent(), Gate(), CreateLabels({713}), Record()}},
      {718, kEvent717, {EndEvent(), Gate(), CreateLabels({714}), Record()}},
      {720, kEvent720, {EndEvent(), RemoveAllCards(), RemoveAllLabels(), CreateCards({719}), Record()}},
      // The cardboard box (719) holds the last file: Sek's own.
      {719,
       kEvent719,
       {Checkpoint(), CloseWindow(), Gate(), RemoveAllCards(), RemoveAllLabels(), Record(), Interlude(9)}},
  };
}

}  // namespace dravok::events
