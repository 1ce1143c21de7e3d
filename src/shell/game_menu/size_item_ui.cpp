/*
 * Keeps one size marked, starting from the stored one, and on a click marks, stores and applies
 * the new index.
 */
#include "shell/game_menu/size_item_ui.h"

#include "board/registry/unit_item_manager.h"
#include "engine/app/prefs.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr int kUsualSize = 1;

}  // namespace

void SizeItemUI::Created() {
  for (int index = 0; index < std::ssize(ChooseItems); ++index) {
    // `index` is captured by value, so each button keeps its own.
    ChooseItems[index]->Btn->on_click.Add(this, [this, index] { ChooseOnClick(index); });
  }
  InitData();
}

void SizeItemUI::InitData() { Mark(GameManager::StoredSize().value_or(kUsualSize)); }

void SizeItemUI::ChooseOnClick(int index) {
  Mark(index);
  currentItem = lastItem;
  prefs::SetInt(GameManager::SIZEKEY, index);
  UnitItemManager::Instance()->SetSize(index);
}

void SizeItemUI::Mark(int index) {
  // Hiding before showing keeps the sign visible when the same size is chosen again. On the first
  // call there is nothing to hide.
  if (lastItem) lastItem->Signimg->SetActive(false);
  lastItem = ChooseItems.at(index);
  lastItem->Signimg->SetActive(true);
}

}  // namespace dravok
