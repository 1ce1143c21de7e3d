/*
 * Flattens the game's live managers into a GameState of plain ids and numbers, which callers can
 * compare and print without holding handles. ReadGameState copies the scalar values, then lets
 * ReadBoard add cards, labels, lines and strays if there is a board. CheckSoundness judges such a
 * snapshot. CardAt and LabelAt work on a single control instead and climb from its node to the
 * unit around it.
 */
#include "drive/game_state.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/app/scenes.h"
#include "shell/host/game_base.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "story/endings/end_ui.h"
#include "story/events/game_event.h"

namespace dravok::drive {
namespace {

std::vector<int> Ids(const UnitItemManager::Units& units) {
  std::vector<int> ids;
  for (const auto& entry : units) ids.push_back(entry.first);
  return ids;
}

// Compares the registered units, not their ids, so a unit whose id is registered for another one
// still counts as stray. Hidden or leaving units and labels that are changing their id are left
// out.
bool IsStray(const UnitItemManager& board, const Handle<ItemUnit>& unit) {
  const Handle<LabelItem> label = unit.As<LabelItem>();
  if (!label && !unit.As<ClueItem>()) return false;
  if (!unit->node().ActiveInHierarchy() || unit->Leaving() || (label && label->ChangingID())) return false;
  const auto is_it = [&](const auto& entry) { return entry.second == unit; };
  return std::ranges::none_of(board.ClueItemsDic, is_it) && std::ranges::none_of(board.LabelItemsDic, is_it);
}

void ReadBoard(const UnitItemManager& board, GameState& state) {
  state.cards = Ids(board.ClueItemsDic);
  state.labels = Ids(board.LabelItemsDic);
  for (const Handle<ItemUnit>& unit : board.UnitItemParent->GetAllInChildren<ItemUnit>()) {
    if (IsStray(board, unit)) state.strays.push_back(unit->ID);
  }
  for (const Handle<Line>& line : LineUnitManager::Instance()->lines) {
    // A line counts only once both ends are set, since both ids are read below.
    if (!line || !line->itemA || !line->itemB) continue;
    const std::pair ends{line->itemA->ID, line->itemB->ID};
    // The card always comes first, whichever end the line was drawn from: label 202 as itemA and
    // card 206 as itemB give {206, 202}. Player::Link and Player::Unlink rely on this order.
    state.lines.push_back(line->itemA.As<LabelItem>() ? std::pair{ends.second, ends.first} : ends);
  }
}

// Whatever is no label is registered among the cards, the video chip included. The timeline's nodes have no id.
std::optional<int> UnitAt(const Node& control, bool label) {
  const Handle<ItemUnit> unit = control.GetInParents<ItemUnit>();
  if (!unit || unit->ID == 0 || unit->Leaving()) return std::nullopt;
  return static_cast<bool>(unit.As<LabelItem>()) == label ? std::optional(unit->ID) : std::nullopt;
}

}  // namespace

GameState ReadGameState() {
  const GameManager& game = *GameManager::Instance();
  const Handle<GameBase> host = GameBase::Instance();
  // Without a host the chapter is 0, for which GoalsOf has an empty list.
  GameState state{.scene = scenes::CurrentIndex() == 0 ? "menu" : "game",
                  .chapter = host ? host->Part : 0,
                  .main_step = game.MainStep,
                  .step = game.Step,
                  .sanity = game.San,
                  .memory = static_cast<int>(game.memory),
                  .flags = GameEvent::Instance()->AlreadyCompleteEvent,
                  .nodes = GameLineManager::Instance()->CurrentGameLineList,
                  .faults = FaultCount()};
  if (const Handle<UnitItemManager> board = UnitItemManager::Instance()) ReadBoard(*board, state);
  const Handle<UnitUIManager> windows = UnitUIManager::Instance();
  // The index is read only while the end window shows; otherwise `ending` stays empty, which is
  // distinct from an ending numbered 0.
  if (windows && windows->endui && windows->endui->node().ActiveInHierarchy()) state.ending = windows->endui->endindex;
  return state;
}

void CheckSoundness(const GameState& state) {
  if (state.faults > 0) throw std::runtime_error("a fault was counted");
  if (!state.strays.empty()) throw std::runtime_error(fmt::format("stray units: {}", state.strays));
}

std::optional<int> CardAt(const Node& control) { return UnitAt(control, false); }
std::optional<int> LabelAt(const Node& control) { return UnitAt(control, true); }

}  // namespace dravok::drive
