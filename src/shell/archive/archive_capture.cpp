// The half of ArchiveManager that turns the running game into records.

#include <cmath>

#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/puzzles/am_label_item.h"
#include "board/puzzles/amount_clue_item.h"
#include "board/puzzles/amount_label_item.h"
#include "board/puzzles/combination_item.h"
#include "board/puzzles/time_clue_item.h"
#include "board/puzzles/time_label_item.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/stone/stone_clue_item.h"

namespace dravok {
namespace {

// Every file carries these two numbers, and no reader looks at them.
constexpr int kUid = 1001;
constexpr int kGameDataId = 101;

// Keeps the order of the pairs. It serves both the current timeline and the full list.
std::vector<GameLineData> Records(const std::vector<GameLineManager::GameLine>& lines) {
  std::vector<GameLineData> records;
  for (const auto& [main, branch] : lines) records.push_back({main, branch});
  return records;
}

// A chip that is docked in a card is that card's child, and is saved where it shows on the board.
Vec2 PlaceOnBoard(const Node& unit, const Handle<Node>& layer) {
  // A unit that hangs directly in the layer already has the right coordinates. Any other goes
  // through world space: without scaling, a chip at (10, 0) in a card at (300, 200) is saved at
  // (310, 200).
  return unit.Parent() == layer ? Vec2(unit.LocalPosition()) : layer->WorldToLocal(Vec2(unit.WorldPosition()));
}

// The first matching class decides, and a card of no listed class is saved as plain. A new kind of
// card needs its own test here, or its kind is lost in the record.
ClueData::Kind CardKind(const Handle<ItemUnit>& card) {
  if (card.As<TimeClueItem>()) return ClueData::kClock;
  if (card.As<AmountClueItem>()) return ClueData::kDial;
  if (card.As<CombinationItem>()) return ClueData::kVideoChip;
  if (card.As<StoneClueItem>()) return ClueData::kStone;
  return ClueData::kPlain;
}

LineUnitData::End EndKind(const Handle<ItemUnit>& unit) {
  if (unit.As<ClueItem>()) return LineUnitData::kCard;
  return unit.As<LabelItem>() ? LineUnitData::kLabel : LineUnitData::kOther;
}

// The thought state is not saved, so a label with thought variants goes back to the one that it was made as. Any other
// label that is changing its id is saved as what it becomes.
int SavedId(const Handle<ItemUnit>& unit) {
  // Cards and other units that are not labels keep their ID. For a label with ThinkRefresh {12,
  // 13, 14} the result is 12, whichever variant shows; with one entry or none, ComingID decides.
  const Handle<LabelItem> label = unit.As<LabelItem>();
  if (!label) return unit->ID;
  return label->ThinkRefresh.size() > 1 ? label->ThinkRefresh.at(0) : label->ComingID();
}

std::vector<ClueData> Cards(const UnitItemManager& board) {
  std::vector<ClueData> records;
  for (const auto& [id, card] : board.ClueItemsDic) {
    const Vec2 place = PlaceOnBoard(card->node(), board.ClueItemParentTr);
    // The casts cut toward zero, so 12.9 becomes 12 and -12.9 becomes -12.
    records.push_back({id, static_cast<int>(place.x), static_cast<int>(place.y), CardKind(card)});
  }
  return records;
}

std::vector<LabelData> Labels(const UnitItemManager& board) {
  std::vector<LabelData> records;
  for (const auto& [id, label] : board.LabelItemsDic) {
    // The clock and the dial make their own labels again.
    if (label.As<TimeLabelItem>() || label.As<AmountLabelItem>()) continue;
    const Vec2 place = PlaceOnBoard(label->node(), board.LabelItemParentTr);
    const Handle<AmLabelItem> measured = label.As<AmLabelItem>();
    // The id comes from SavedId and not from the map's key, since the two can differ while a label
    // shows a variant or is changing.
    records.push_back({.ID = SavedId(label),
                       .posX = static_cast<int>(place.x),
                       .posY = static_cast<int>(place.y),
                       .Type = measured ? LabelData::kDialLinked : LabelData::kPlain});
    // Tenths of a percent survive as a whole number: 37.5 is saved as 375. Rounding matters,
    // because a cast would turn 374.99 into 374.
    if (measured) records.back().Permille = static_cast<int>(std::lround(measured->percentage * 10));
  }
  return records;
}

std::vector<LineUnitData> Lines(const LineUnitManager& manager) {
  DebugEX::Log("储存的线段数量", manager.lines.size());
  std::vector<LineUnitData> records;
  for (const Handle<Line>& line : manager.lines) {
    // A line that is gone or lacks an end is left out, so there can be fewer records than the
    // count logged above.
    if (!line || !line->itemA || !line->itemB) continue;
    // Both ends use SavedId, as the label records do, so that a line names its label by the same
    // id under which the label is saved.
    records.push_back({.ItemA = SavedId(line->itemA),
                       .ItemAType = EndKind(line->itemA),
                       .ItemB = SavedId(line->itemB),
                       .ItemBType = EndKind(line->itemB)});
  }
  return records;
}

// Keeps the order of the route. Empty places are dropped and later labels move up: a label, a gap
// and a label give two ids.
std::vector<int> RouteLabelIds(const GameManager& game) {
  std::vector<int> ids;
  for (const Handle<ItemUnit>& label : game.m_way_itemunits) {
    if (label) ids.push_back(SavedId(label));
  }
  return ids;
}

}  // namespace

SaveData ArchiveManager::GetSaveData() { return {.Uid = kUid, .levelData = GetLevelData()}; }

SaveGameData ArchiveManager::GetSaveGameData() { return {.Uid = kUid, .gameData = GetGameData()}; }

// Gathers the state of the running chapter from six managers, all of which must exist when it is
// called. It only reads them, and Memory and San are stored as whole numbers.
LevelData ArchiveManager::GetLevelData() {
  const GameManager& game = *GameManager::Instance();
  const GameEvent& story = *GameEvent::Instance();
  // Designated initializers must follow the order in which LevelData declares its fields, so a new
  // field has to be added at the matching place.
  LevelData level{
      .Page = GameBase::Instance()->Part,
      .CompleteEventids = story.AlreadyCompleteEvent,
      .CompleteClueIds = story.AlreadyClue,
      .Memory = static_cast<int>(game.memory),
      .gameline = Records(GameLineManager::Instance()->CurrentGameLineList),
      .San = static_cast<int>(game.San),
      .clueItems = Cards(*UnitItemManager::Instance()),
      .labelItems = Labels(*UnitItemManager::Instance()),
      .lineunit = Lines(*LineUnitManager::Instance()),
      .way_itemunits = RouteLabelIds(game),
      .b_white = game.b_white,
      .whiteindex = game.whiteindex,
      .MainStep = game.MainStep,
      .Step = game.Step,
      .lockpart7 = story.b_part7lock,
  };
  DebugEX::Log("数据保存完毕");
  return level;
}

// Holds what reaches beyond one chapter: the highest part and every timeline entry, where
// GetLevelData takes only the current list.
GameData ArchiveManager::GetGameData() {
  const auto& lines = GameLineManager::Instance()->AllGameLineList;
  DebugEX::Log("全部时间线的长度是", lines.size());
  return {.ID = kGameDataId, .MaxPage = GameManager::Instance()->MaxPart(), .allgameline = Records(lines)};
}

}  // namespace dravok
