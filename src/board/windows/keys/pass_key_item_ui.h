#pragma once

#include <string>

#include "board/windows/item_ui_base.h"
#include "engine/widgets/text.h"

namespace dravok {

class ItemsLayout;
class PassItemDrag;

// The window in which the player orders the characters of a key label. All keys share its tiles, and each keeps its
// own order.
class PassKeyItemUI : public ItemUIBase {
 public:
  std::vector<Handle<PassItemDrag>> passItemDrags;
  Handle<ItemsLayout> itemlayout;
  Handle<Text> keyvalText;

  // `keys` are the label's arguments, "key" first.
  void InitKey(int key_id, const std::vector<std::string>& key_args, Handle<LabelItem> label);
  // Stores the tiles' order and shows the key that it makes.
  void RefreshKeyText();
  void OnClose() override;

 private:
  int id = 0;
  // The label's arguments, "key" first.
  std::vector<std::string> keys;
  Handle<LabelItem> labelItem;
};

}  // namespace dravok
