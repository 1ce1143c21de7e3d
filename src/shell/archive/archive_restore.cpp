// The half of ArchiveManager that turns records back into a running game.

#include "board/lines/line_unit_manager.h"
#include "board/puzzles/am_label_item.h"
#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/camera/camera_control.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/memory/memory_base_ui.h"

namespace dravok {
namespace {

constexpr int kStoneCard = 7;
constexpr int kPaperTint = 2;

// In the file's order, as they were reached. The lists are emptied before a restore, and OpenGameLine never records a
// node twice, so a save holds each node once.
void Append(const std::vector<GameLineData>& records, std::vector<GameLineManager::GameLine>& lines) {
  lines.reserve(lines.size() + records.size());
  for (const GameLineData& record : records) lines.emplace_back(record.Main, record.Branch);
}

void RestoreProgress(const LevelData& level) {
  // The last chapter is played in one sitting, from its first board.
  if (level.Page == GameManager::kChapterCount) ArchiveManager::NotSave = true;
  TaskManager::Instance()->InitData(level.Page);

  GameManager& game = *GameManager::Instance();
  game.LoadPage(level.Page);
  // The cast checks nothing; CheckPlayable has already refused any value but 0 and 1.
  game.memory = static_cast<Memory>(level.Memory);
  // The saved steps, San and memory layer are assigned after LoadPage, so they are what stands
  // whatever that call has set.
  game.MainStep = level.MainStep;
  game.Step = level.Step;
  game.San = static_cast<float>(level.San);
  Append(level.gameline, GameLineManager::Instance()->CurrentGameLineList);

  GameEvent& story = *GameEvent::Instance();
  story.AlreadyCompleteEvent = level.CompleteEventids;
  story.AlreadyClue = level.CompleteClueIds;
  story.b_part7lock = level.lockpart7;
}

void RestoreCard(UnitItemManager& board, const ClueData& card) {
  if (board.FindClueUnit(card.ID)) return;  // A second copy could never be removed.
  const Vec3 place(card.posX, card.posY, 0);
  if (card.type == ClueData::kPlain) {
    board.CreatClueItem(card.ID, place);
  } else if (card.type == ClueData::kClock) {
    board.CreatTimeClueItem(card.ID, place);
  } else if (card.type == ClueData::kDial) {
    board.CreateAmountClueItem(card.ID, place);
  } else if (card.type == ClueData::kVideoChip) {
    board.CreateCombinationItem(card.ID, "视频监控", place);
  } else if (card.ID == kStoneCard) {
    // This branch goes by the id and not by the type, so a record of type 5 with another id makes
    // nothing. The saved position is not passed on.
    board.CreatDravokItem(kStoneCard);
  }
}

void RestoreLabel(UnitItemManager& board, const LabelData& label) {
  if (board.ContainLabel(label.ID)) return;
  const Vec3 place(label.posX, label.posY, 0);
  if (label.Type == LabelData::kPlain) {
    board.CreatLabelItem(label.ID, place, "", true);
  } else if (label.Type == LabelData::kDialLinked) {
    const Handle<AmLabelItem> measured = board.CreateAmLabelItem(label.ID, place, false);
    // Tenths of a per cent go back to per cent, so 375 becomes 37.5. The test is for a value being
    // present, so a saved 0 is still applied, while a label without one stays as it was created.
    if (measured && label.Permille) measured->OnUpdatePercentage(static_cast<float>(*label.Permille / 10.0));
  }
}

// The kind decides which lookup the id goes to, since an id alone does not say whether it means a
// card or a label. Any other kind gives null, and RestoreBoard then drops the line.
Handle<ItemUnit> FindEnd(UnitItemManager& board, int id, int kind) {
  if (kind == LineUnitData::kCard) return board.FindClueUnit(id);
  return kind == LineUnitData::kLabel ? board.FindLabelUnit(id) : nullptr;
}

// Cards and labels come before the lines and the route, because both of those turn saved ids into
// units that must already be on the board.
void RestoreBoard(const LevelData& level) {
  UnitItemManager& board = *UnitItemManager::Instance();
  for (const ClueData& card : level.clueItems) RestoreCard(board, card);
  for (const LabelData& label : level.labelItems) RestoreLabel(board, label);
  for (const LineUnitData& line : level.lineunit) {
    const Handle<ItemUnit> a = FindEnd(board, line.ItemA, line.ItemAType);
    const Handle<ItemUnit> b = FindEnd(board, line.ItemB, line.ItemBType);
    // A line is skipped when either end is not on the board, as after a card of unknown kind, or
    // when both ends are the same unit. The remaining lines are still made.
    if (a && b && a != b) LineUnitManager::Instance()->CreatLineUnit(a, b, nullptr, true);
  }

  // With no saved route the manager's list is not touched; it is cleared only when there are ids
  // to replace it.
  if (level.way_itemunits.empty()) return;
  auto& route_labels = GameManager::Instance()->m_way_itemunits;
  route_labels.clear();
  for (const int id : level.way_itemunits) route_labels.push_back(board.FindLabelUnit(id));
}

}  // namespace

// The timeline is cleared before the file is read, so without a usable game archive it ends up
// empty, while SetMaxPart is not called and the highest part stays as it was.
void ArchiveManager::LoadGameData() {
  auto& lines = GameLineManager::Instance()->AllGameLineList;
  lines.clear();
  const std::optional<SaveGameData> root = LoadGameArchive();
  if (!root || !root->gameData) return;
  GameManager::Instance()->SetMaxPart(root->gameData->MaxPage);
  Append(root->gameData->allgameline, lines);
}

bool ArchiveManager::LoadGameLevelData() {
  DebugEX::Log("开始载入数据");
  const std::optional<SaveData> root = LoadArchive();
  if (!root) return false;
  // No test is needed before this: LoadArchive returns only records that passed CheckPlayable,
  // which throws when levelData is empty. The reference points into root, which lives until the
  // function returns.
  const LevelData& level = *root->levelData;

  // Before the cards, which look at the story's flags when they are made.
  RestoreProgress(level);
  // With a report open, the saved cards, labels, lines and route are not put back. CheckPlayable
  // has limited whiteindex to 1 to 4, and does so only when b_white is set.
  if (level.b_white) {
    // The report's own ending sets up the board that follows it.
    UnitUIManager::Instance()->OpenWhiteReporItemUI(level.whiteindex);
    CameraControl::Instance()->DoColor(kPaperTint, 0.2f);
  } else {
    // The layer is read from the GameManager, so this has to follow RestoreProgress, which puts
    // the saved one there.
    UnitUIManager::Instance()->memorybaseui->SetMemory(GameManager::Instance()->memory);
    RestoreBoard(level);
  }
  return true;
}

}  // namespace dravok
