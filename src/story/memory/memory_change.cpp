#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "framework/camera/camera_control.h"
#include "shell/host/game_base.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/guide/guide_manager.h"
#include "story/memory/memory_swaps.h"

// What the event script does when the player switches the layer of memory.
namespace dravok {
namespace {

constexpr int kShallow = static_cast<int>(Memory::Shallow);
constexpr int kDeep = static_cast<int>(Memory::Deep);

void SwapCards(const std::vector<MemoryPair>& pairs, int memory) {
  const auto board = UnitItemManager::Instance();
  for (const auto [shallow, deep] : pairs) {
    if (memory == kDeep) board->RefreshClueItem(shallow, deep);
    if (memory == kShallow) board->RefreshClueItem(deep, shallow);
  }
}

}  // namespace

void GameEvent::OnMemoryChange(int memory) {
  if (memory != kShallow && memory != kDeep) return;
  const bool deep = memory == kDeep;
  const int chapter = GameBase::Instance()->Part;
  if (chapter == 1) return MemoryEventForZero(memory);

  const std::vector<MemoryPair> pairs = MemoryPairs(chapter, b_part7lock);
  if (chapter == 5) {
    CameraControl::Instance()->DoColor(deep ? 0 : 2, 1);
    // Only those still on the board: one that has gone back to its pool would keep the blur into the label that it
    // becomes next.
    for (const auto& fragment : Fragments()) deep ? fragment->OnDrak({}) : fragment->OnUsual({});
  } else if (chapter == 8) {
    // The letter turns, the light changes, then the lamp.
    SwapCards({pairs.front()}, memory);
    CameraControl::Instance()->DoColor(deep ? 2 : 0, 0.5f);
    SwapCards({pairs.back()}, memory);
  } else {
    SwapCards(pairs, memory);
  }
}

void GameEvent::MemoryEventForZero(int memory) {
  SwapCards(MemoryPairs(1, b_part7lock), memory);
  if (memory == kDeep) GuideManager::Advance(7);
}

}  // namespace dravok
