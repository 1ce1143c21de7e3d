#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/config/table_rows.h"
#include "framework/core/manager.h"

namespace dravok {

class Item;

// The condition-ordering puzzle: it makes the cards, and finds the task that their faces and their order satisfy.
class ItemManager : public Manager<ItemManager> {
 public:
  std::vector<ItemCfg> itemcfgs;
  std::vector<ItemTaskCfg> itemtaskcfgs;
  std::vector<const ItemTaskCfg*> nowitemstasks;
  std::map<int, Handle<Item>> ItemsDic;

  // Reads the tables at once.
  Sequence Init(Handle<Component> host) override;
  void InitTaskData(int page);
  // `id` is the row's position, from 1. A bad one, or one that is in use, is logged and makes nothing.
  Handle<Item> CreatItem(int id, Handle<Node> parent);
  // The last task that holds, or null.
  const ItemTaskCfg* GetTaskComplete() const;
  // "f1": card 1 shows its condition face. "r2": card 2 shows its result face. Each card named, but the last, must also
  // stand before the card of the next id.
  bool HnadleItemTask(const std::vector<std::string>& args) const;
  bool GetIsIF(int id) const;
  int GetItemSortId(int id) const;
  bool GetBefore(int idA, int idB) const;
  void ModifyImageRaycast(bool isOpen);

 private:
  Handle<Item> FindItem(int id) const;
};

// A second manager with the same rules, which nothing makes yet.
class SugbItemManager : public ItemManager {};

}  // namespace dravok
