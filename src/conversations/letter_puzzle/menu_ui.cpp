/*
 * Slides the map panel in and out and has the map laid out, either after a delay or sooner if a
 * page turn asks for it.
 */
#include "conversations/letter_puzzle/menu_ui.h"

#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/map_item_ui.h"
#include "engine/time/timed_work.h"
#include "engine/time/tween.h"

namespace dravok {

void MenuUI::Started() {
  mapBtn = mapsetobj->GetAllInChildren<Button>().at(0);
  mapBtn->on_click.Add(this, [this] { OpenMapUI(); });
  CloseMapBtn->on_click.Add(this, [this] { CloseMapUI(); });
  CallAfter(this, 2, [this] { InitData(); });
}

void MenuUI::InitData() {
  // The boxes double as the sign that the layout is done, so the later caller changes nothing.
  if (mapItemUI->mapBoxLayouts.empty()) mapItemUI->InitMapItemData(LetterManager::Instance()->MaxPage);
}

void MenuUI::OpenMapUI() {
  tween::MoveLocalY(mapui, 0, 0.3f);
  mapsetobj->SetActive(false);
}

void MenuUI::CloseMapUI() {
  // The opening button returns only once the panel has slid away.
  tween::MoveLocalY(mapui, kAwayY, 0.3f).OnComplete(this, [this] { mapsetobj->SetActive(true); });
}

}  // namespace dravok
