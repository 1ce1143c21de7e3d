/*
 * Plays a person's monologue and then hands out what the config row names. A tap runs OnClick,
 * which starts the monologue, and OnNext follows when it is over. OnNext sets trigger, so later
 * taps only make this the current unit.
 */
#include "board/windows/role/role_clue_item.h"

#include <algorithm>

#include "board/registry/unit_item_manager.h"
#include "framework/config/table_rows.h"
#include "framework/pools/pool_manager.h"
#include "story/typing/take_item_ui.h"

namespace dravok {

void RoleClueItem::Created() {
  ItemUnit::Created();
  Btn->on_click.Add(this, [this] { BtnOnClick(); });
}

void RoleClueItem::OnCreat() {
  ItemUnit::OnCreat();
  tween::Fade(canvasGroup, 1, 0.5f);
}

void RoleClueItem::Leave() {
  // The node returns to the pool only after the fade, or it would vanish at once.
  tween::Fade(canvasGroup, 0, 0.5f).OnComplete(this, [this] { PoolManager::Instance()->ItemPool.Recycle(node()); });
}

void RoleClueItem::ChangeSelectState() {
  ItemUnit::ChangeSelectState();
  select = true;
}

void RoleClueItem::ChangeNormalState() {
  ItemUnit::ChangeNormalState();
  select = false;
}

void RoleClueItem::BtnOnClick() {
  OnClick();
  UnitItemManager::Instance()->ChangeNowItemUnit(this);
}

void RoleClueItem::OnClick() {
  if (cfg->Type == 0 && !trigger) TakeItemUI::Instance()->Take(cfg->Args, Owned(this, [this] { OnNext(); }));
}

void RoleClueItem::OnNext() {
  trigger = true;
  ChangeNormalState();
  UnitItemManager& board = *UnitItemManager::Instance();
  board.ChangeNowItemUnit(nullptr);
  if (cfg->Event.empty()) return;
  // A leading 0 marks a list that holds no labels: the row with ID 1 then gives cards 2 and 3, and
  // other rows give nothing.
  if (cfg->Event.front() != 0) {
    for (const int label : cfg->Event) board.GiveLabel(label);
  } else if (cfg->ID == 1) {
    board.GiveClue(2);
    board.GiveClue(3);
  }
}

}  // namespace dravok
