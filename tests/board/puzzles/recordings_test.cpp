#include "board/puzzles/combination_item.h"
#include "board/puzzles/puzzle_test.h"
#include "shell/archive/archive_manager.h"

namespace dravok {
namespace {

using Chip = PuzzleTest;

TEST_F(Chip, TravelsWithItsCardAndDropsOutWhenTheCardLeaves) {
  SetBoard(2, {202});
  const auto chip = Board().CreateCombinationItem(1, "视频监控");
  ASSERT_TRUE(Play(R"(
    press @Chip @Chip
    expect text 无数据输入 无接入
    wait 1
    press @Frame/Close
    move @Chip card:202
    expect text 已插入
    move card:202 by 200 -100
    press @Chip @Chip
    expect text 数据已损坏
    press @Frame/Close)"));
  const Vec2 docked = Where(chip);
  EXPECT_LT(Length(docked - Where(Board().FindClueUnit(202)) - Vec2(36, -36)), 1);

  Board().DestroyClueItem(202);
  EXPECT_TRUE(Play("wait 1\nexpect text 未插入"));
  EXPECT_LT(Length(Where(chip) - docked), 1);
}

TEST_F(Chip, TheLiftRecordingGivesEachLabelOnceEvenAfterAContinue) {
  SetBoard(2, {201});
  Board().CreateCombinationItem(1, "视频监控");
  ASSERT_TRUE(Play(R"(
    move @Chip card:201
    wait 1
    press @Chip @Chip
    expect label 218 219 220
    expect main-step 202
    press 人物
    expect text 焦急的等待
    wait 1
    expect no label 233 221
    press 背包
    expect label 233
    press 10:35
    wait 1
    press 11:30
    expect label 221
    expect text [11:30/24:00]
    expect no text (人物)
    press 黑影
    wait 1
    press @Frame/Close)"));

  Board().DestroyAllLabelItem();
  Game().MainStep = 203;
  ArchiveManager::NotSave = false;
  ASSERT_TRUE(Play("wait 1\npause"));
  Relaunch();
  Game().EnterSavedGame();
  ASSERT_TRUE(Play("wait 2\nmove @Chip card:201\nwait 1\npress @Chip @Chip\npress 背包 11:30\nwait 1"));
  EXPECT_EQ(Labels(), Ids{});
  EXPECT_EQ(Game().MainStep, 203);
}

}  // namespace
}  // namespace dravok
