#include "story/memory/memory_swaps.h"

#include "shell/host/game_base.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"

namespace dravok {

std::vector<MemoryPair> MemoryPairs(int chapter, bool door_open) {
  switch (chapter) {
    // The record, and the room on that night.
    case 1:
      return {{2, 4}};
    // The fault report, the lost-property book and the security room.
    case 2:
      return {{201, 206}, {205, 207}, {202, 212}};
    // The checklist, the note, the access desk, her desk and the observation window.
    case 3:
      return {{302, 305}, {303, 306}, {304, 307}, {310, 312}, {308, 313}};
    // The station entrance and the locker.
    case 4:
      return {{401, 402}, {403, 40302}};
    // The coffee machine and the coaster.
    case 6:
      return {{606, 608}, {611, 612}};
    // The door, the plaque, the sample store, the roster and the logbook.
    case 7:
      return {{702, door_open ? 712 : 704}, {701, 705}, {710, 706}, {711, 707}, {709, 708}};
    // The unsigned letter and the lamp.
    case 8:
      return {{803, 804}, {807, 809}};
    default:
      return {};
  }
}

int FaceInLayer(int card) {
  const Handle<GameBase> host = GameBase::Instance();
  if (!host || GameManager::Instance()->memory != Memory::Deep) return card;
  for (const MemoryPair& pair : MemoryPairs(host->Part, GameEvent::Instance()->b_part7lock)) {
    if (pair.shallow == card) return pair.deep;
  }
  return card;
}

}  // namespace dravok
