/*
 * Switches both faces together with `isif`, the flag the puzzle's checks read, so a flip counts
 * from the next check on.
 */
#include "board/conditions/item.h"

#include "board/conditions/item_manager.h"

namespace dravok {

void Item::Created() {
  Btn->on_click.Add(this, [this] { ChangeItemState(); });
}

void Item::Init(int id, int sort) {
  Id = id;
  SortIndex = sort;
}

void Item::ShowFace(bool condition) {
  isif = condition;
  IfObj->SetActive(condition);
  ResultObj->SetActive(!condition);
}

// Frees the id, which `CreatItem` refuses while it is listed.
void Item::OnRecycle() { ItemManager::Instance()->ItemsDic.erase(Id); }

}  // namespace dravok
