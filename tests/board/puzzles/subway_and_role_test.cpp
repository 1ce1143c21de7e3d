/*
 * Plays three puzzle windows through scripts and checks what they leave behind: the route labels
 * of card 406, the gifts of a talk, and the digit on a password wheel. A test deals its board
 * first, since the scripts name cards and labels by id, then opens a window and presses its
 * controls. The three suite names are aliases of one fixture, so they only group the results.
 */
#include "board/banner/unlock_prompt_item.h"
#include "board/puzzles/puzzle_test.h"
#include "board/windows/role/role_panels.h"
#include "engine/widgets/text.h"
#include "shell/archive/archive_manager.h"

namespace dravok {
namespace {

using Subway = PuzzleTest;
using Role = PuzzleTest;
using Password = PuzzleTest;

TEST_F(Subway, TheRouteLabelsTakeTheLastPickAtTheCloseAndAreKeptByAContinue) {
  SetBoard(4, {406});
  ASSERT_TRUE(Play("open 406\npress 三号线 四号线\nwait 1"));
  // The second pick lays no further labels. It tells only at the close, where 408, 411 and 412
  // give way to the 409, 410 and 417 of the last pick.
  EXPECT_EQ(Labels(), (Ids{408, 411, 412}));
  ASSERT_TRUE(Play("press @Frame/Close\nwait 1\nexpect line 406 417"));
  EXPECT_EQ(Labels(), (Ids{409, 410, 417}));

  // Saving has to be allowed before the pause, as the relaunched game continues from what was
  // saved.
  ArchiveManager::NotSave = false;
  ASSERT_TRUE(Play("pause"));
  Relaunch();
  Game().EnterSavedGame();
  ASSERT_TRUE(Play("wait 2\nopen 406\npress 三号线 @Frame/Close\nwait 1"));
  // The kept labels are turned again, not added to: 409, 410 and 417 become 413, 417 and 419,
  // still three in all.
  EXPECT_EQ(Labels(), (Ids{413, 417, 419}));
}

// A route label that the story has taken away stays away: the close changes only the labels still on the board.
TEST_F(Subway, TheCloseLeavesOutARouteLabelThatIsGone) {
  SetBoard(4, {406});
  ASSERT_TRUE(Play("open 406\npress 三号线\nwait 1"));
  // The same route ends in 413, 417 and 419 when all three labels are there, so the missing 413 is
  // the one 411 would have led to.
  Board().DestroyLabelItem(411);
  ASSERT_TRUE(Play("wait 1\npress @Frame/Close\nwait 1"));
  EXPECT_EQ(Labels(), (Ids{417, 419}));
}

// The stations line up under the map unless the player has left something there.
TEST_F(Subway, TheRouteLabelsLieClearOfWhatLiesUnderTheMap) {
  SetBoard(4, {406}, {407});
  const Handle<ItemUnit> map = Board().FindClueUnit(406);
  const Handle<ItemUnit> left = Board().FindLabelUnit(407);
  // Puts the extra label just below the map, where a station would otherwise lie.
  left->node().SetLocalPosition(map->node().LocalPosition() + Vec3(-10, -170, 0));
  ASSERT_TRUE(Play("open 406\npress 三号线\nwait 1"));
  const auto face = [](Handle<ItemUnit> unit) { return unit->SelectImg->node().WorldRect(); };
  const std::vector<Handle<ItemUnit>> stations{Board().FindLabelUnit(408), Board().FindLabelUnit(411),
                                               Board().FindLabelUnit(412), left};
  for (size_t i = 0; i < stations.size(); ++i) {
    // With j below i, each pair is compared once and no unit with itself: four units make six
    // pairs.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(face(stations[i]).Overlaps(face(stations[j]))) << i << " " << j;
  }
}

TEST_F(Role, TheTalkHandsOverTheKeyAndTheCloseAllowsSavingAgain) {
  SetBoard(2);
  // Set beforehand, so that the last check proves the close cleared it.
  ArchiveManager::NotSave = true;
  UnitUIManager::Instance()->OpenRoleUnlcokUI(1, {}, nullptr);
  // Label 215 is looked for twice before it is due, so handing it over too early fails as well.
  EXPECT_TRUE(Play(R"(
    press 开始对话
    read-on
    expect no label 215
    press @Choices/Right
    press @Talk/Next @Talk/Next
    expect text 你想要什么？
    expect control @Talk/Next
    expect no control @Choices/Only
    expect no label 215
    press @Talk/Next
    read-on
    expect label 215
    expect card 209 210
    press @Choices/Left
    read-on
    expect text "调查解锁: 私人笔记" "调查解锁: 密钥"
    press @Summary/Done
    expect control card:210)"));
  EXPECT_FALSE(ArchiveManager::NotSave);
}

// The event that opens the window brings the timeline's banner down over it.
TEST_F(Role, ItsHeadingStandsClearOfTheTimelineBanner) {
  SetBoard(2);
  UnitUIManager::Instance()->OpenUnlockPromptItemUI("2-2", true, false);
  UnitUIManager::Instance()->OpenRoleUnlcokUI(1, {}, nullptr);
  Wait(1);
  const Rect banner = UnitUIManager::Instance()->unlockPromptItem->node().WorldRect();
  const Rect heading = Root().GetAllInChildren<RoleUnlockItemUI>().at(0)->node().Find("Heading")->WorldRect();
  EXPECT_FALSE(banner.Overlaps(heading));
}

TEST_F(Password, AWheelWrapsRoundBothWays) {
  SetBoard(2);
  UnitUIManager::Instance()->OpenPassWordUI(0, {}, nullptr);
  const auto digit = Root().Find("Windows/PasswordWindow/Frame/Wheel1/Face/Digit")->Get<Text>();
  ASSERT_TRUE(Play("press @Wheel1/Up"));
  EXPECT_EQ(digit->GetText(), "7");
  // The first Down undoes the Up and the second goes on to 1, so 7 and 1 are the two neighbours of
  // the starting digit.
  ASSERT_TRUE(Play("press @Wheel1/Down @Wheel1/Down"));
  EXPECT_EQ(digit->GetText(), "1");
}

}  // namespace
}  // namespace dravok
