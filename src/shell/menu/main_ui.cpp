/*
 * Runs the start menu by moving, relabelling and rebinding the same four entries instead of
 * building sub-menus. A tap goes through Enter to ChooseItem, which sets up the sub-menu, and then
 * to MainUIManager when the entry has a screen of its own. DefaultItemAll undoes the start entry's
 * sub-menu and DefaultItem undoes the others. The position in Items must match ItemUIType, and so
 * must each entry's Index, since both are used to find an entry's type, label and slot.
 */
#include "shell/menu/main_ui.h"

#include "engine/core/node.h"
#include "engine/time/clock.h"
#include "shell/archive/archive_manager.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/menu/main_ui_manager.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/community.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr float kMoveSeconds = 0.4f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTypeSeconds = 0.3f;
constexpr float kJoinTipSeconds = 5;

constexpr int kContinueSlot = 1;
constexpr int kNewGameSlot = 2;
constexpr int kBackSlot = 3;
constexpr const char* kBackLabel = "#  返回";

void SlideIn(MenuItemUI& item) {
  tween::MoveLocalX(item.node(), MainUI::kShownX, kMoveSeconds);
  tween::Fade(item.canvasGroup, 1, kFadeSeconds);
}

void SlideOut(MenuItemUI& item) {
  tween::MoveLocalX(item.node(), MainUI::kSlidOutX, kMoveSeconds);
  tween::Fade(item.canvasGroup, 0, kFadeSeconds);
}

// The text is emptied first so that the label is typed from nothing. A slot outside 0 to 3 makes
// at() throw.
void MoveAndType(MenuItemUI& item, int slot, std::string label) {
  item.Txt->SetText("");
  tween::MoveLocalY(item.node(), MainUI::InitPos.at(slot), kMoveSeconds);
  tween::Type(item.Txt, std::move(label), kTypeSeconds);
}

}  // namespace

void MainUI::Created() {
  for (const auto& item : Items) BindEntryAction(*item);
  JoinTipBtn->on_click.Add(this, [this] { JoinOnClick(); });
}

void MainUI::Tick() {
  timefix += clock::Delta();
  // The time is never reset, so after five seconds the tip is shown again on the next frame
  // whenever something hides it.
  if (timefix >= kJoinTipSeconds && !JoinTipObj->ActiveSelf()) JoinTipObj->SetActive(true);
}

// The link panel that the tip opened stays until the way back from a screen closes it.
void MainUI::Enter(ItemUIType type) {
  ChooseItem(type);
  if (type == ItemUIType::Join) {
    JoinOnClick();
  } else if (type != ItemUIType::StartGame) {
    MainUIManager::Instance()->ChangeUI(type);
  }
}

void MainUI::ChooseItem(ItemUIType type) {
  // DefaultItem later restores whatever is stored here, so it must be set before the back action
  // can be tapped.
  CurrentItemUI = Items.at(static_cast<int>(type));
  CurrentItemUI->Txt->SetText("");
  if (type == ItemUIType::StartGame) return OfferStartChoices();

  // The chosen entry drops to the lowest slot, at -306.2, whichever slot it came from.
  Assign(*CurrentItemUI, kBackSlot, kBackLabel, [this] { DefaultItem(); });
  for (const auto& item : Items) {
    if (item != CurrentItemUI) SlideOut(*item);
  }
}

void MainUI::OfferStartChoices() {
  if (ArchiveManager::ExistLevelArchieve()) {
    Assign(*Items[0], kContinueSlot, "#  继续游戏", [this] { ContinueGame(); });
  } else {
    // Without a save this entry would keep its old action while it slides away, so the action is
    // removed as well. The other two choices keep their slots, and the gap stays.
    Items[0]->Btn->on_click.Clear();
    SlideOut(*Items[0]);
  }
  Assign(*Items[1], kNewGameSlot, "#  新游戏", [this] { NewGame(); });
  Assign(*Items[2], kBackSlot, kBackLabel, [this] { DefaultItemAll(); });
  SlideOut(*Items[3]);
}

// The start sub-menu changed several entries, so all four get back their place, label and action.
void MainUI::DefaultItemAll() {
  for (const auto& item : Items) {
    SlideIn(*item);
    Restore(*item);
  }
  MainUIManager::Instance()->ChangeUI(ItemUIType::StartGame);
}

void MainUI::DefaultItem() {
  MainUIManager::Instance()->ChangeUI(ItemUIType::StartGame);
  Restore(*CurrentItemUI);
  for (const auto& item : Items) {
    // The others only slid sideways and kept their labels and actions, so sliding them in is
    // enough.
    if (item != CurrentItemUI) SlideIn(*item);
  }
  CloseJoinPanel();
}

void MainUI::JoinOnClick() {
  AchievementManager::OnCompleteAchieve(achievement::kJoinedCommunity);
  OpenCommunityLink(CommunityLink::kChatGroup);
  tween::ShowAndFade(JoinItemsCanvas, 0.3f);
}

void MainUI::NewGame() {
  MainUIManager::Instance()->OpenPop(
      "新游戏", "是否开启新游戏", [] { GameManager::Instance()->EnterNewGame(); }, nullptr);
}

void MainUI::ContinueGame() {
  // The archive is read before the scene is entered, so a failed read leaves the player in the
  // menu.
  if (ArchiveManager::LoadArchive()) return GameManager::Instance()->EnterSavedGame();
  // The save was damaged or taken away since the menu offered it, and now counts as absent.
  OfferStartChoices();
  MainUIManager::Instance()->OpenPop(
      "继续游戏", "存档已无法读取，不能继续。", [] { MainUIManager::Instance()->popWindowUI->OnClose(); }, nullptr);
}

// An entry with Index 2 goes back to -220.8 and reads "#   成就" again.
void MainUI::Restore(MenuItemUI& item) {
  MoveAndType(item, item.Index, DefalutName.at(item.Index));
  BindEntryAction(item);
}

void MainUI::Assign(MenuItemUI& item, int slot, std::string label, Action action) {
  MoveAndType(item, slot, std::move(label));
  // Add puts an action beside those already there; without the clearing, one tap would run the old
  // action as well as the new.
  item.Btn->on_click.Clear();
  item.Btn->on_click.Add(this, std::move(action));
}

void MainUI::BindEntryAction(MenuItemUI& item) {
  item.Btn->on_click.Clear();
  item.Btn->on_click.Add(this, [this, type = static_cast<ItemUIType>(item.Index)] { Enter(type); });
}

void MainUI::CloseJoinPanel() {
  // DefaultItem calls this on the way back from each screen, so the panel is often closed already
  // and must not be faded then.
  if (JoinItemsCanvas->node().ActiveSelf()) tween::FadeAndHide(JoinItemsCanvas, 0.2f);
}

}  // namespace dravok
