/*
 * Fills the shared tiles with one key's characters, stores their order under the key's id when the
 * window is filled and after a drop, and on closing writes the shown key onto the label.
 */
#include "board/windows/keys/pass_key_item_ui.h"

#include "board/puzzles/pass_key_manager.h"
#include "board/units/label_item.h"
#include "board/windows/keys/items_layout.h"
#include "board/windows/keys/pass_item_drag.h"

namespace dravok {

void PassKeyItemUI::InitKey(int key_id, const std::vector<std::string>& key_args, Handle<LabelItem> label) {
  id = key_id;
  keys = key_args;
  labelItem = label;

  for (const Handle<PassItemDrag>& tile : passItemDrags) tile->node().SetActive(false);
  std::vector<Handle<PassItemDrag>> UsePassitemdrags;
  for (const std::string& character : PassKeyManager::Instance()->GetPassItems(id)) {
    // The size before the insertion is the index of the next free tile; at() throws when a key has
    // more characters than there are tiles.
    const Handle<PassItemDrag> tile = UsePassitemdrags.emplace_back(passItemDrags.at(UsePassitemdrags.size()));
    tile->node().SetActive(true);
    tile->Init(character);
  }
  // RefreshKeyText reads the order from the layout, so the layout must have the tiles first.
  itemlayout->Init(std::move(UsePassitemdrags));
  RefreshKeyText();
}

void PassKeyItemUI::RefreshKeyText() {
  PassKeyManager::Tiles order;
  for (const Handle<PassItemDrag>& tile : itemlayout->passitemdrags) order.push_back(tile->KeyValue);
  PassKeyManager::Instance()->AddPassKeys(id, std::move(order));
  keyvalText->SetText(PassKeyManager::Instance()->GetPassKey(id, " "));
}

void PassKeyItemUI::OnClose() {
  // The story may have taken the label off the board meanwhile.
  if (labelItem && labelItem->ID == id) labelItem->RefreshMainText("密钥: " + keyvalText->GetText());
}

}  // namespace dravok
