#include <fmt/format.h>

#include <map>

#include "board/puzzles/combination_item.h"
#include "board/puzzles/puzzle_test.h"
#include "board/windows/letter/letter_item_ui.h"
#include "board/windows/video/video_item.h"
#include "board/windows/video/video_item_ui.h"
#include "board/windows/video/video_time_item.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "shell/archive/archive_manager.h"

namespace dravok {
namespace {

using Chip = PuzzleTest;
using Hour = PuzzleTest;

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

// Picked up, the chip leaves its card at once, but says that it is out only when it is dropped outside a card.
TEST_F(Chip, SaysItIsOutOnlyWhenDroppedOutside) {
  SetBoard(2, {202});
  const auto chip = Board().CreateCombinationItem(1, "视频监控");
  ASSERT_TRUE(Play("move @Chip card:202\nexpect text 已插入"));
  chip->DragBegan({.position = Where(chip)});
  EXPECT_EQ(chip->node().Parent(), Board().ClueItemParentTr);
  EXPECT_EQ(chip->StateText->GetText(), "已插入");
  chip->DragEnded({.position = Where(chip)});
  EXPECT_EQ(chip->StateText->GetText(), "未插入");
  EXPECT_FALSE(chip->ownclue);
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
    press 背包
    wait 1
    expect label 233
    expect no label 221
    press 人物
    expect text 焦急的等待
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

// Only the window's first tip tells what it shows: after another figure's, the bag's tip gives no label, then or later.
TEST_F(Chip, TheBagGivesItsLabelOnlyAsTheFirstTip) {
  SetBoard(2, {201});
  Board().CreateCombinationItem(1, "视频监控");
  ASSERT_TRUE(Play(R"(
    move @Chip card:201
    wait 1
    press @Chip @Chip
    wait 1
    press 人物
    wait 1
    press 背包
    wait 1
    expect text 深色的
    press @Frame/Close
    wait 1
    press @Chip @Chip
    wait 1
    press 背包
    wait 1
    expect text 深色的
    expect no label 233)"));
}

// Each opening shows the recording as new, at 11:04: no tip of the last one, no time of it enlarged, every figure
// that is there at 11:04 seen, whatever object it was made from.
TEST_F(Chip, EveryOpeningStartsAtElevenOFour) {
  SetBoard(2, {201});
  Board().CreateCombinationItem(1, "视频监控");
  ASSERT_TRUE(Play(R"(
    move @Chip card:201
    wait 1
    press @Chip @Chip
    wait 1
    press 背包
    wait 0.5
    press 11:30
    press 黑影
    wait 1
    press @Frame/Close
    wait 1
    press @Chip @Chip
    wait 1)"));
  const auto window = Root().Find("Windows/VideoWindow")->Get<VideoItemUI>();
  EXPECT_EQ(window->videotipCanvas->Alpha(), 0);
  const float scales[] = {0.5f, 0.7f, 0.5f};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(window->videotimeitem->texts[i]->node().Scale().x, scales[i]) << i;
  const std::map<int, float> seen{{1, 1}, {2, 1}, {3, 0}};
  for (const Handle<VideoItem>& marker : Root().GetAllInChildren<VideoItem>()) {
    if (!marker->node().ActiveInHierarchy()) continue;
    EXPECT_EQ(marker->canvasgroup->Alpha(), seen.at(marker->ID)) << marker->ID;
  }
}

// A figure that a time brings into the picture is shown at once and moves in to its place over half a second, as one
// that was there already does.
TEST_F(Chip, AFigureMovesInToItsPlace) {
  SetBoard(2, {201});
  Board().CreateCombinationItem(1, "视频监控");
  ASSERT_TRUE(Play("move @Chip card:201\nwait 1\npress @Chip @Chip\nwait 1\npress 11:30\nwait 0.25"));
  const auto shadow = [this] {
    for (const Handle<VideoItem>& marker : Root().GetAllInChildren<VideoItem>()) {
      if (marker->ID == 3) return marker;
    }
    return Handle<VideoItem>();
  }();
  ASSERT_TRUE(shadow);
  const Vec2 place(-100, -100);
  EXPECT_EQ(shadow->canvasgroup->Alpha(), 1);
  EXPECT_GT(Length(Vec2(shadow->node().LocalPosition()) - place), 50) << "still on its way";
  ASSERT_TRUE(Play("wait 0.3"));
  EXPECT_LT(Length(Vec2(shadow->node().LocalPosition()) - place), 1);
}

// The hour of card 207 names the time of the recording's label that is linked to it, green for the last sighting.
TEST_F(Hour, NamesTheTimeOfTheLinkedLabel) {
  const struct {
    int label;
    const char* passage;
  } cases[] = {{219, "<color=#67C64C>11:04</color>"},
               {218, "<color=#853535>10:35</color>"},
               {220, "<color=#853535>11:35</color>"}};
  for (const auto& row : cases) {
    SetBoard(2, {207}, {row.label});
    ASSERT_TRUE(Play(fmt::format("link 207 {}\nopen 207\nwait 1", row.label)));
    const std::string shown = Root().GetAllInChildren<LetterItemUI>().at(0)->MainText->GetText();
    EXPECT_NE(shown.find(row.passage), std::string::npos) << row.label;
    const std::string& title = ConfigManager::GetConfigByID<LabelItemCfg>(row.label)->Title;
    EXPECT_NE(std::string(row.passage).find(">" + title + "<"), std::string::npos) << row.label;
    ASSERT_TRUE(Play("press @Frame/Close\nwait 1"));
  }
}

}  // namespace
}  // namespace dravok
