/*
 * Plays key labels and the devices that read them through scripted input. A key's tile order,
 * dragged in its window or set directly with SetKey, decides whether the device linked to it opens
 * and deals its rewards; the coffee machine judges the percentages of its linked labels instead.
 * Between Play calls the tests change the board, the keys or the game state directly, and the next
 * script checks what the windows make of it.
 */
#include "board/lines/line_unit_manager.h"
#include "board/puzzles/am_label_item.h"
#include "board/puzzles/puzzle_test.h"

namespace dravok {
namespace {

using KeyLabels = PuzzleTest;
using Devices = PuzzleTest;

TEST_F(KeyLabels, EachKeepsItsOwnOrderAndItsFirstFourTilesCount) {
  SetBoard(2, {}, {215, 301});
  const auto key = [](int id) { return PassKeyManager::Instance()->GetPassKey(id); };
  EXPECT_EQ(key(215), "85#0");
  // An id that has no key reads as an empty string.
  EXPECT_EQ(key(218), "");

  // The row holds more tiles than count: 6, 3 and 4 can be moved or aimed at though the key starts
  // as 85#0. Label 215 is opened again last, to show that reordering 301 left it alone.
  ASSERT_TRUE(Play(R"(
    press label:215 label:215
    move @Row/Tile*+# @Row/Tile*+8
    move @Row/Tile*+8 @Row/Tile*+6
    move @Row/Tile*+0 @Row/Tile*+3
    move @Row/Tile*+4 @Row/Tile*+3
    move @Row/Tile*+5 by 0 -250
    wait 1
    press @Frame/Close
    expect text "密钥: # 5 7 4"
    press label:301 label:301
    move @Row/Tile*+7 @Row/Tile*+1
    press @Frame/Close
    press label:215 label:215
    expect text "# 5 7 4")"));
  EXPECT_EQ(key(215), "#574");
  EXPECT_EQ(key(301), "7183");
}

TEST_F(Devices, TheDriveOpensOnlyToTheCodeOfItsLayerAndRewardsOnce) {
  SetBoard(2, {210}, {215, 221});
  ASSERT_TRUE(Play(R"(
    open 210
    press 插入
    expect text 请先输入密钥解锁
    press @Frame/Close
    link 210 215
    open 210
    press 插入
    expect text 密钥输入错误)"));

  SetKey(215, "#574");
  // Label 221 was on the board from the start, so success must also take it away.
  ASSERT_TRUE(Play(R"(
    wait 1
    press 插入
    expect text 这里面只有一个员工入职报告
    expect label 229 230 231 232
    expect card 211
    expect no label 221
    expect main-step 203)"));
  // With 229 gone, a second reward would show by bringing it back.
  Board().DestroyLabelItem(229);
  ASSERT_TRUE(Play("press @Insert\nread-on\nexpect no label 229\npress @Frame/Close\nwait 1"));

  // The code that opened the drive before must fail in this layer, which has its own.
  Game().memory = Memory::Deep;
  ASSERT_TRUE(Play("open 210\nexpect text \"数据区: Null\"\nwait 1\npress 插入\nexpect text 密钥输入错误\nwait 1"));
  SetKey(215, "6#83");
  EXPECT_TRUE(Play("press 插入\nexpect node 2 22\nexpect flag 21002"));
}

TEST_F(Devices, TheNoteStaysUnlockedWhenAnotherDeviceLeavesAndSurvivesABusyBubble) {
  SetBoard(3, {303, 210}, {301});
  SetKey(301, "7314");
  ASSERT_TRUE(Play("link 303 301\nopen 303\npress 插入\nwait 5"));
  // The long text keeps the bubble occupied while the unlock's label and step are expected.
  TakeItemUI::Instance()->Take({std::string(200, '.')});
  ASSERT_TRUE(Play("expect label 306\nexpect main-step 301"));
  ASSERT_TRUE(Play("press @Frame/Close\nopen 210\nexpect text \"# 未解锁\"\npress @Frame/Close\nwait 1"));

  // Removing the locked device must not reset the state of 303.
  Board().DestroyClueItem(210);
  ASSERT_TRUE(Play("open 303\nwait 1"));
  EXPECT_TRUE(Play("expect text \"# 已解锁\""));
}

TEST_F(Devices, TheCoffeeMachineBrewsByItsRecipesAfterTheDriveWasOpen) {
  SetBoard(6, {210, 606});
  ASSERT_TRUE(Play("open 210\npress @Frame/Close\nopen 606\nexpect text 原料未放入\npress @Frame/Close\nwait 1"));

  // Marks an ingredient that is not linked at all, unlike a share of 0, which is linked but empty:
  // in the third mix milk is on the board at 0%.
  constexpr float kNone = -1;
  const struct {
    float powder, milk, chocolate;
    int drink;  // 0 for a failure.
  } cases[] = {{24, kNone, kNone, 0}, {25, kNone, 3, 605}, {5, 0, kNone, 0},       {10, 10, kNone, 606},
               {10, 20, 15, 607},     {10.1f, 20, 15, 0},  {25.5f, 14, 22.9f, 608}};
  for (const auto& mix : cases) {
    SCOPED_TRACE(testing::Message() << mix.powder << " " << mix.milk << " " << mix.chocolate);
    // Clears the last mix and its drink, so that each case links only its own labels.
    Board().DestroyAllLabelItem();
    Wait(1);
    for (const auto& [id, share] : {std::pair(604, mix.powder), {602, mix.milk}, {603, mix.chocolate}}) {
      if (share == kNone) continue;
      const auto label = Board().CreateAmLabelItem(id, kFreeSlot, false);
      label->OnUpdatePercentage(share);
      LineUnitManager::Instance()->CreatLineUnit(label, Board().FindClueUnit(606));
    }
    ASSERT_TRUE(Play("open 606\npress @Insert"));
    EXPECT_TRUE(Play(mix.drink ? "expect label " + std::to_string(mix.drink) : "expect text 调配失败"));
    ASSERT_TRUE(Play("press @Frame/Close"));
  }
}

}  // namespace
}  // namespace dravok
