/*
 * Tests what goes into the level archive and the game archive, and what a continued game makes of
 * them. The usual path stores a level, continues it through the menu, changes something, pauses so
 * that the game saves, and reads the file again. Where the file is not the point, GetLevelData
 * gives what would be saved from the live board. Two rules run through the tests: a restored level
 * saves again unchanged, and nothing of an earlier game may leak into the next one.
 */
#include <gmock/gmock.h>

#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "engine/app/files.h"
#include "shell/archive/archive_file.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::Field;

// Chapter 2, in the deep layer: the thought card, another card linked with a label, and the stone.
LevelData Chapter2() {
  // The line joins label 204 to card 205, both of which are in the lists above it. Changing an id
  // in one place means changing it in the other.
  return {.Page = 2,
          .CompleteEventids = {201},
          .CompleteClueIds = {201},
          .Memory = 1,
          .gameline = {{2, 21}},
          .San = -10,
          .clueItems = {{7, 0, 0, ClueData::kStone}, {203, 380, 150, 1}, {205, -350, 140, 1}},
          .labelItems = {{202, 300, -200, 1}, {204, -300, -210, 1}},
          .lineunit = {{0, 204, LineUnitData::kLabel, 205, LineUnitData::kCard}},
          .MainStep = 203,
          .Step = 2};
}

class Saving : public GameTest {
 protected:
  // Writes the level where the game looks for it, under the game's own key, without going through
  // the game.
  static void Store(const LevelData& level) {
    const std::string json = archive::ToJson(SaveData{.levelData = level});
    files::WriteAtomically(ArchiveManager::ArchivePath(), archive::Seal(json, ArchiveManager::Encrypt()));
  }
  void Continue(const LevelData& level) {
    Store(level);
    ASSERT_TRUE(Play("press 开始游戏 继续游戏\nexpect scene game\nwait 2"));
  }

  // Reads through the game's own loader. With no readable archive, value() throws and the test
  // fails.
  static LevelData Saved() { return ArchiveManager::LoadArchive().value().levelData.value(); }
};

TEST_F(Saving, WhatIsRestoredIsSavedAgainTheSame) {
  Continue(Chapter2());
  // Without this, the file that Store wrote would satisfy the comparison even if the pause saved
  // nothing.
  std::filesystem::remove(ArchiveManager::ArchivePath());
  ASSERT_TRUE(Play("expect line 205 204\npause"));
  EXPECT_EQ(Saved(), Chapter2());
  // Continuing on page 2 is enough to bring the furthest page up to 2.
  EXPECT_EQ(ArchiveManager::LoadGameArchive().value().gameData->MaxPage, 2);
}

// The board is saved in the order in which its units came, not by id; a unit that comes after one has gone takes the
// place of the one that went last.
TEST_F(Saving, TheBoardIsSavedInTheOrderInWhichItsUnitsCame) {
  const auto ids = [](const auto& records) {
    std::vector<int> listed;
    for (const auto& record : records) listed.push_back(record.ID);
    return listed;
  };
  LevelData level = Chapter2();
  // Out of id order on purpose, so that a save sorted by id would fail.
  level.clueItems = {{205, -350, 140, 1}, {7, 0, 0, ClueData::kStone}, {203, 380, 150, 1}};
  level.labelItems = {{204, -300, -210, 1}, {202, 300, -200, 1}};
  Continue(level);
  ASSERT_TRUE(Play("pause"));
  const LevelData saved = Saved();
  EXPECT_THAT(ids(saved.clueItems), ElementsAre(205, 7, 203));
  EXPECT_THAT(ids(saved.labelItems), ElementsAre(204, 202));
  EXPECT_EQ(saved, level);

  // A card that is given a new id keeps its place.
  UnitItemManager& board = *UnitItemManager::Instance();
  // The cards start as 205, 7, 203. When 203 and then 205 go, 206 takes the place of 205, 201 that
  // of 203, and 207 finds none free and goes to the end. Renaming 201 to 202 then gives 206, 7,
  // 202, 207.
  board.DestroyClueItem(203);
  board.DestroyClueItem(205);
  for (const int id : {206, 201, 207}) board.CreatClueItem(id);
  board.RefreshClueItem(201, 202);
  board.DestroyLabelItem(204);
  board.CreatLabelItem(201);
  EXPECT_THAT(ids(ArchiveManager::GetLevelData().clueItems), ElementsAre(206, 7, 202, 207));
  EXPECT_THAT(ids(ArchiveManager::GetLevelData().labelItems), ElementsAre(201, 202));
}

TEST_F(Saving, AContinueSavesTheLevelOnlyIfTheLastGameLeftItSaving) {
  for (const bool held_back : {false, true}) {
    Relaunch();
    // Set after the relaunch and before the continue, which must neither clear the flag nor set
    // it.
    ArchiveManager::NotSave = held_back;  // As the last game in this process left it.
    Continue(Chapter2());
    std::filesystem::remove(ArchiveManager::ArchivePath());
    ASSERT_TRUE(Play("pause"));
    EXPECT_EQ(ArchiveManager::NotSave, held_back);
    EXPECT_EQ(ArchiveManager::LoadArchive().has_value(), !held_back) << held_back;
  }
}

TEST_F(Saving, ContinuingAgainInOneProcessDoesNotMakeTheSaveGrow) {
  Continue(Chapter2());
  // Restoring adds the saved nodes to a list that the first game in this process has already
  // filled; {2, 21} must still be there just once.
  ASSERT_TRUE(Play("press 设置 返回主菜单 开始游戏 继续游戏\nexpect card 205\npause"));
  EXPECT_EQ(Saved().gameline, Chapter2().gameline);
}

TEST_F(Saving, PuzzleUnitsKeepTheirKindsAndTheirOwnLabelsAreMadeOnlyOnce) {
  // The last number of label 604 is its measured value in tenths of a percent: 147 shows as 14.7%.
  const LevelData level{.Page = 6,
                        .clueItems = {{1, 20, -250, ClueData::kVideoChip},
                                      {602, -350, 100, ClueData::kClock},
                                      {605, 350, 100, ClueData::kDial}},
                        .labelItems = {{604, -300, -250, LabelData::kDialLinked, 147}}};
  Continue(level);
  // What was measured stays measured.
  EXPECT_EQ(UnitItemManager::Instance()->FindLabelUnit(604).As<LabelItem>()->MainText->GetText(), "咖啡粉(14.7%)");
  ASSERT_TRUE(Play("pause"));
  const LevelData first = Saved();
  // Only cards and labels are compared with the input; the whole level is compared further down,
  // against the first save.
  EXPECT_EQ(first.clueItems, level.clueItems);
  EXPECT_EQ(first.labelItems, level.labelItems);

  Relaunch();
  Continue(first);
  // A second round catches labels that the puzzle units make for themselves on top of the restored
  // ones.
  EXPECT_EQ(ArchiveManager::GetLevelData(), first);
}

TEST_F(Saving, AThoughtVariantIsSavedAsItsBaseLabelEvenWhileItChanges) {
  Continue(Chapter2());
  const Handle<UnitItemManager> board = UnitItemManager::Instance();
  const Handle<LabelItem> label = board->FindLabelUnit(202).As<LabelItem>();
  // Joins the thought card, 203, to the label, which gives the save a line that names the label's
  // id.
  LineUnitManager::Instance()->CreatLineUnit(board->FindClueUnit(203), label);
  label->OnThinkRefresh(2);
  // The first look falls within the change, the second after it. Both must give 202.
  for (const float seconds : {0.1f, 1.f}) {
    Wait(seconds);
    const LevelData level = ArchiveManager::GetLevelData();
    EXPECT_THAT(level.labelItems, testing::UnorderedElementsAreArray(Chapter2().labelItems));
    // Were the line saved with 227, it would name a label that the saved list does not hold.
    EXPECT_EQ(level.lineunit.back().ItemB, 202);
  }
  // On the board the label does carry its new id, so the 202 in the save is worked out while
  // saving.
  EXPECT_EQ(label->ID, 227);
}

TEST_F(Saving, ALabelThatTheStoryIsChangingIsSavedAsWhatItBecomes) {
  Continue(Chapter2());
  // Also as a route label, which the restore finds by the id that the label is saved under.
  GameManager::Instance()->m_way_itemunits = {UnitItemManager::Instance()->FindLabelUnit(204)};
  // No time passes before the save is taken, so the change is still under way. The label list, the
  // line and the route must agree on 205, or the restore could not join them.
  UnitItemManager::Instance()->RefreshLabelItem(204, 205);
  const LevelData level = ArchiveManager::GetLevelData();
  EXPECT_THAT(level.labelItems, ElementsAre(Field(&LabelData::ID, 202), Field(&LabelData::ID, 205)));
  EXPECT_EQ(level.lineunit.at(0).ItemA, 205);
  EXPECT_THAT(level.way_itemunits, ElementsAre(205));
}

TEST_F(Saving, LeavingWithoutACardOrBehindTheGateKeepsTheLevelButSavesTheTimeline) {
  Continue(Chapter2());
  // Differs from the saved -10, so a level written in spite of the flag would show.
  GameManager::Instance()->San = 40;
  ArchiveManager::NotSave = true;
  ASSERT_TRUE(Play("pause"));
  EXPECT_EQ(Saved(), Chapter2());

  ArchiveManager::NotSave = false;
  // With saving allowed again, the empty board alone has to hold the level back.
  UnitItemManager::Instance()->DestroyAllClueItem();
  GameLineManager::Instance()->OpenGameLine(100, 5);
  ASSERT_TRUE(Play("press 设置 返回主菜单\nexpect scene menu"));
  EXPECT_EQ(Saved(), Chapter2());
  // The timeline has its own archive, which is written even when the level is not.
  EXPECT_THAT(ArchiveManager::LoadGameArchive().value().gameData->allgameline, ElementsAre(GameLineData{100, 5}));
  EXPECT_FALSE(GameBase::Instance());
}

TEST_F(Saving, AnOpenReportComesBackWithItsSanityAndDoesNotHauntTheNextGame) {
  LevelData level = Chapter2();
  level.b_white = true;
  level.whiteindex = 1;
  Continue(level);
  // While the report is open the cards are off the board, so 205 must not be found although the
  // archive has it.
  EXPECT_TRUE(Play("expect sanity -10\nexpect node 2 21\nexpect no card 205"));
  EXPECT_TRUE(GameManager::Instance()->b_white);

  // The archive put the game in the deep layer with its report open; a new game has to undo both.
  GameManager::Instance()->NewGame();
  EXPECT_FALSE(GameManager::Instance()->b_white);
  EXPECT_EQ(GameManager::Instance()->memory, Memory::Shallow);
}

// What a playthrough starts from: a new game and a chapter jump from nothing, a continue from the archive alone.
struct Start {
  float sanity;
  int main_step;
  int step;
  Memory memory;
  float clock;
  std::vector<GameLineManager::GameLine> nodes;
  // Compares each field exactly, the floats too, so any value carried over from the last game
  // makes two starts differ.
  bool operator==(const Start&) const = default;
};

Start StartNow() {
  const GameManager& game = *GameManager::Instance();
  return {game.San,    game.MainStep,   game.Step,
          game.memory, game.Cluetime(), GameLineManager::Instance()->CurrentGameLineList};
}

TEST_F(Saving, EachWayIntoPlayStartsWhereItWouldInANewProcess) {
  // The lambdas capture nothing, so they convert to plain function pointers.
  const std::pair<const char*, void (*)()> ways[] = {{"new game", [] { GameManager::Instance()->EnterNewGame(); }},
                                                     {"jump", [] { GameManager::Instance()->EnterChapter(4); }},
                                                     {"continue", [] { GameManager::Instance()->EnterSavedGame(); }}};
  for (const auto& [way, enter] : ways) {
    Relaunch();
    Store(Chapter2());
    enter();
    Wait(2);
    // The yardstick: the same way into play taken in a process that has played nothing before.
    const Start fresh = StartNow();

    Relaunch();
    Continue(Chapter2());
    // Spoils the state with a clock value and a node that no fresh start has.
    GameManager::Instance()->SetCluetime(1025);
    GameLineManager::Instance()->OpenGameLine(4, 22);
    // If the state were still like a fresh one, the comparison at the end would prove nothing.
    ASSERT_NE(StartNow(), fresh) << way;
    enter();
    Wait(2);
    EXPECT_EQ(StartNow(), fresh) << way;
  }
}

TEST_F(Saving, AContinueWhoseArchiveHasGoneEndsAtTheMenu) {
  // No archive was stored, so there is no level to open, and the game has to find its way back by
  // itself.
  GameManager::Instance()->EnterSavedGame();
  EXPECT_TRUE(Play("wait 1\nexpect scene menu\nexpect control 开始游戏"));
}

TEST_F(Saving, AContinueWhoseSaveWentBadSinceTheMenuOfferedItSaysSo) {
  const std::string json = archive::ToJson(SaveData{.levelData = Chapter2()});
  files::WriteAtomically(ArchiveManager::ArchivePath(), archive::Seal(json, ArchiveManager::Encrypt()));
  ASSERT_TRUE(Play("press 开始游戏\nexpect control 继续游戏"));
  // Goes bad after the menu has checked it, so the button is still there but the load behind it
  // fails.
  files::WriteAtomically(ArchiveManager::ArchivePath(), "damaged");
  EXPECT_TRUE(Play("press 继续游戏\nexpect text 存档已无法读取，不能继续。\nwait 1\nexpect scene menu"));
  // Once the message is closed, the menu has looked again and no longer offers the continue.
  EXPECT_TRUE(
      Play("press 确定\nwait 1\nexpect no text 存档已无法读取，不能继续。\nexpect no text 继续游戏\n"
           "expect control 新游戏"));
}

TEST_F(Saving, ReloadingTheSceneKeepsTheHostAndOpensTheChapterAskedFor) {
  Continue(Chapter2());
  const Handle<GameBase> host = GameBase::Instance();
  // The host logged its start-up during the continue. Clearing the log leaves only what the reload
  // adds.
  log_.clear();
  GameManager::Instance()->EnterChapter(7);
  EXPECT_TRUE(Play("expect chapter 7\nexpect main-step 701\nexpect no card 205"));
  // Two empty handles could also be equal, so the first must still point at something.
  EXPECT_TRUE(host && host == GameBase::Instance());
  EXPECT_FALSE(Logged("开始初始化"));
}

}  // namespace
}  // namespace dravok
