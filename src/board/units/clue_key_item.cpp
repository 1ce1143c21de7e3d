/*
 * Clears the text of a leaving card and gives its spawn slot back.
 */
#include "board/units/clue_key_item.h"

#include "board/registry/unit_item_manager.h"

namespace dravok {

void ClueKeyItem::Leave() {
  ContentText->SetText("");
  UnitItemManager::Instance()->RemoveAlreadClueBorn(std::exchange(AcquireBorn, kNoSlot));
}

}  // namespace dravok
