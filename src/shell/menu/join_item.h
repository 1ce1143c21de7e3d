#pragma once

#include <vector>

#include "shell/menu/menu_item_ui.h"

namespace dravok {

// The community panel: one entry for each link, in the order of `CommunityLink`.
class JoinItem : public Component {
 public:
  std::vector<Handle<MenuItemUI>> menus;

  void ClickMenu(int index);

 private:
  void Created() override;
};

}  // namespace dravok
