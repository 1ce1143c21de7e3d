/*
 * Keeps a key's tiles in a row where the order of passitemdrags is the order of the slots, and
 * after a drop has the window store the new key.
 */
#include "board/windows/keys/items_layout.h"

#include "board/windows/keys/pass_item_drag.h"
#include "board/windows/keys/pass_key_item_ui.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void ItemsLayout::Init(std::vector<Handle<PassItemDrag>> tiles) {
  passitemdrags = std::move(tiles);
  node().SetLocalPosition(Vec2(PlaceTiles(), node().LocalPosition().y));
}

void ItemsLayout::RefreshLayout() {
  const float centre = PlaceTiles();
  for (const Handle<PassItemDrag>& tile : passitemdrags)
    DebugEX::Log("刷新布局", tile->SortIndex, GetLayoutX(tile->SortIndex));
  tween::MoveLocalX(node(), centre, 0.3f);
}

float ItemsLayout::PlaceTiles() {
  int slot = 0;
  for (const Handle<PassItemDrag>& tile : passitemdrags) {
    tile->SetSlot(++slot);
    tween::Kill(&tile->node());
    tile->node().SetScale(1).SetLocalPosition(Vec2(GetLayoutX(slot), 0));
  }
  // With a Space of 100, five tiles stand at 0 to 400, so the row goes to -200.
  return -0.5f * GetLayoutX(slot);
}

void ItemsLayout::Insert(Handle<PassItemDrag> item, int insertid) {
  std::erase(passitemdrags, item);
  // The tile is out of the list by now, so insertid is its final slot: in A B C D, moving A to 3
  // gives B C A D. It must lie between 1 and the number of tiles.
  passitemdrags.insert(passitemdrags.begin() + insertid - 1, item);
  int slot = 0;
  for (const Handle<PassItemDrag>& tile : passitemdrags) {
    tile->SetSlot(++slot);
    tween::MoveLocal(tile->node(), {GetLayoutX(slot), 0, 0}, 0.3f);
  }
  passKeyItemUI->RefreshKeyText();
}

}  // namespace dravok
