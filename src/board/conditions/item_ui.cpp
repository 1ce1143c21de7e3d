/*
 * Hands a tap on the button to the puzzle's check and passes the outcome on, and puts new cards
 * under `ItemParent`.
 */
#include "board/conditions/item_ui.h"

#include "board/conditions/item.h"
#include "board/conditions/item_manager.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

void ItemUI::Created() {
  UIBase::Created();
  RunBtn->on_click.Add(this, [this] { Run(); });
}

void ItemUI::Run() {
  const ItemTaskCfg* task = ItemManager::Instance()->GetTaskComplete();
  if (task) DebugEX::Log("达成任务", task->Take);
  // Fires after a failed check too, so listeners must expect null.
  on_checked.Fire(task);
}

Handle<Item> ItemUI::CreatItem(int id) { return ItemManager::Instance()->CreatItem(id, ItemParent); }

}  // namespace dravok
