#pragma once

#include "framework/screens/ui_base.h"

namespace dravok {

class Item;
struct ItemTaskCfg;

// The screen on which condition cards are tried out, with a button that checks them.
class ItemUI : public UIBase {
 public:
  Handle<Node> ItemParent;
  Handle<Button> RunBtn;
  // The task that a check has found, or null.
  Signal<const ItemTaskCfg*> on_checked;

  void Run();
  Handle<Item> CreatItem(int id);

 private:
  void Created() override;
};

}  // namespace dravok
