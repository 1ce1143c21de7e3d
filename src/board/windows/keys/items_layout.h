#pragma once

#include <vector>

#include "framework/core/single_mono.h"

namespace dravok {

class PassItemDrag;
class PassKeyItemUI;

// The row of a key's tiles, centred on its parent.
class ItemsLayout : public SingleMono<ItemsLayout> {
 public:
  // From one slot to the next.
  float Space = 0;
  // In slot order.
  std::vector<Handle<PassItemDrag>> passitemdrags;
  Handle<PassKeyItemUI> passKeyItemUI;

  // Puts the tiles into slots 1, 2, 3 and so on.
  void Init(std::vector<Handle<PassItemDrag>> tiles);
  float GetLayoutX(int index) const { return Space * static_cast<float>(index - 1); }
  // Moves a tile to a slot; those in between make room.
  void Insert(Handle<PassItemDrag> item, int insertid);
  // As `Init`, but the row slides to its centre.
  void RefreshLayout();

 private:
  // Returns the x at which the row is centred.
  float PlaceTiles();
};

}  // namespace dravok
