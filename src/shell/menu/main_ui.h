#pragma once

#include <array>
#include <string>

#include "shell/menu/menu_item_ui.h"

namespace dravok {

// The start menu's four entries. Choosing one turns the same four into a sub-menu: the start entry offers continue, new
// game and back, and each of the others leaves only itself, as the way back from its screen.
class MainUI : public Component {
 public:
  // The four slots, and where an entry stands when it is shown and when it has slid out.
  static constexpr std::array InitPos{-50.f, -135.4f, -220.8f, -306.2f};
  static constexpr float kShownX = -341;
  static constexpr float kSlidOutX = -700;
  static constexpr std::array DefalutName{"#   开始游戏", "#    时间线", "#   成就", "#   加入群聊"};

  std::array<Handle<MenuItemUI>, 4> Items;
  Handle<MenuItemUI> CurrentItemUI;
  Handle<Node> JoinTipObj;  // Appears after a few seconds.
  Handle<Button> JoinTipBtn;
  Handle<CanvasGroup> JoinItemsCanvas;
  float timefix = 0;

  void ChooseItem(ItemUIType type);
  // Back from the start entry's sub-menu, and back from a screen.
  void DefaultItemAll();
  void DefaultItem();

  void JoinOnClick();
  void NewGame();
  void ContinueGame();

  void StartOnClick() {}
  void TimeLineOnClick() {}
  void AchievemOnClick() {}

 private:
  void Created() override;
  void Tick() override;

  void Enter(ItemUIType type);
  void OfferStartChoices();
  void Restore(MenuItemUI& item);
  void Assign(MenuItemUI& item, int slot, std::string label, Action action);
  void BindEntryAction(MenuItemUI& item);
  void CloseJoinPanel();
};

}  // namespace dravok
