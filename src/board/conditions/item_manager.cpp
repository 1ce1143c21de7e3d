/*
 * Loads the card and task tables, makes cards from a pool, and tests the current page's tasks
 * against them. `ItemsDic` is the shared state: `CreatItem` fills it, a recycled card removes
 * itself, and the checks look cards up there by id. A check reads each card's face and its
 * creation number, not its place on the screen.
 */
#include "board/conditions/item_manager.h"

#include "board/conditions/item.h"
#include "framework/config/config_manager.h"
#include "framework/debug/debug_ex.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/game_object_utils.h"

namespace dravok {

Sequence ItemManager::Init(Handle<Component> host) {
  itemcfgs = ConfigManager::GetConfigList<ItemCfg>();
  itemtaskcfgs = ConfigManager::GetConfigList<ItemTaskCfg>();
  InitTaskData(1);
  return Manager::Init(host);
}

// Stores pointers into `itemtaskcfgs`, so that list must be filled first and not change afterwards
// without another call.
void ItemManager::InitTaskData(int page) {
  nowitemstasks.clear();
  for (const ItemTaskCfg& task : itemtaskcfgs) {
    if (task.Page == page) nowitemstasks.push_back(&task);
  }
}

Handle<Item> ItemManager::CreatItem(int id, Handle<Node> parent) {
  // An entry whose card is gone would block its id and be counted in the new card's number.
  std::erase_if(ItemsDic, [](const auto& entry) { return !entry.second; });
  if (id < 1 || id > std::ssize(itemcfgs) || ItemsDic.contains(id)) {
    DebugEX::LogError("cannot make the condition card", id);
    return nullptr;
  }
  const auto card = PoolManager::Instance()->SockNodePool.Spawn("Item/Item")->Get<Item>();
  GameObjectUtils::ResetParent(card->node(), parent);
  card->SetContent(itemcfgs[id - 1].Content);
  // A reused card may come back with its condition face up.
  card->OpenResult();
  // Entered before `Init`, so that the size includes this card and the first one gets 1.
  ItemsDic[id] = card;
  card->Init(id, static_cast<int>(ItemsDic.size()));
  return card;
}

const ItemTaskCfg* ItemManager::GetTaskComplete() const {
  const ItemTaskCfg* found = nullptr;
  for (const ItemTaskCfg* task : nowitemstasks) {
    if (HnadleItemTask(task->Task)) found = task;
  }
  return found;
}

// {"f1", "r2"} holds when card 1 shows its condition, card 2 its result, and card 1's number is
// not above card 2's. Only one digit is read as the id. An empty list holds.
bool ItemManager::HnadleItemTask(const std::vector<std::string>& args) const {
  DebugEX::Log("数组是", args);
  for (const std::string& entry : args) {
    if (entry.size() < 2 || entry[1] < '0' || entry[1] > '9') {
      DebugEX::LogError("ItemTaskCfg has a malformed condition", entry);
      return false;
    }
    const int id = entry[1] - '0';
    if ((entry[0] == 'f' && !GetIsIF(id)) || (entry[0] == 'r' && GetIsIF(id))) return false;
    // Compared by address, so only the final entry is exempt, even if its text occurs twice.
    if (&entry != &args.back() && !GetBefore(id, id + 1)) return false;
  }
  return true;
}

Handle<Item> ItemManager::FindItem(int id) const { return ItemsDic.contains(id) ? ItemsDic.at(id) : nullptr; }

bool ItemManager::GetIsIF(int id) const {
  const Handle<Item> card = FindItem(id);
  if (!card) DebugEX::LogError("未查找到ID");
  return card && card->isif;
}

// A missing card gives 0, below the numbers of real cards, so no present card counts as before it.
int ItemManager::GetItemSortId(int id) const {
  const Handle<Item> card = FindItem(id);
  if (!card) DebugEX::LogError("未查找到ID", id);
  return card ? card->SortIndex : 0;
}

bool ItemManager::GetBefore(int idA, int idB) const {
  DebugEX::Log("比较的是", idA, idB);
  return GetItemSortId(idB) >= GetItemSortId(idA);
}

void ItemManager::ModifyImageRaycast(bool isOpen) {
  for (const auto& [id, card] : ItemsDic) {
    if (card) card->SignImg->catches_pointer = isOpen;
  }
}

}  // namespace dravok
