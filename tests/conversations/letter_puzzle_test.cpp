/*
 * Plays the letter puzzle scene: lines are dragged, switches pressed and pages turned, then the
 * blocks, the map and the log are compared with what was expected. The fixture starts the scene
 * and lets it settle before a test body runs. Tests about other letters or bad numbers change the
 * manager's tables first, because the tables are read as a page is turned.
 */
#include "conversations/letter_puzzle/emo_state_ui.h"
#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_layout.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/map_line_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

class LetterPuzzleTest : public GameTest {
 protected:
  LetterPuzzleTest() : GameTest({}, "letter-puzzle") { Wait(3); }

  // The place of each line, by its index in the letter.
  std::map<int, std::pair<float, float>> Places() {
    // Blocks may still be gliding after a move, so their places are read a second later.
    Wait(1);
    std::map<int, std::pair<float, float>> places;
    for (const auto& [key, block] : letters.LetterItemDic) {
      // Keyed by StateID and not by the dictionary's own key, so that a line can be followed from
      // one place to another.
      places[block->StateID] = {block->node().WorldPosition().x, block->node().WorldPosition().y};
    }
    return places;
  }

  // Bound after the GameTest base has been built and before the constructor's body waits; the
  // scene and its manager must exist by then.
  LetterManager& letters = *LetterManager::Instance();
};

TEST_F(LetterPuzzleTest, LinesChangePlacesOnlyWithTheirKindAndStayAsTheyWereLeft) {
  const auto fresh = Places();
  ASSERT_TRUE(Play("move 烟还剩七支 那天夜里\nmove 我把大衣 by 0 200\nmove 对不起 烟还剩七支\npress @Page0/Block6"));
  auto left = Places();
  EXPECT_NEAR(left[3].second, fresh.at(1).second, 1.5f);
  EXPECT_NEAR(left[1].second, fresh.at(3).second, 1.5f);
  EXPECT_NEAR(left[2].second, fresh.at(2).second, 1.5f) << "dropped on a fixed line";
  EXPECT_NEAR(left[4].second, left[3].second, 1.5f);
  EXPECT_GT(left[3].first, left[4].first + 180) << "behind the fragment";
  EXPECT_NEAR(left[5].first, left[4].first, 0.1f) << "no longer behind it";

  // The second row holds an exchange line on the first page, and a switch on the second.
  ASSERT_TRUE(Play("press 下一页"));
  EXPECT_EQ(letters.KeptPage()->BackChilds.at(1)->tag, "Letter");
  ASSERT_TRUE(Play("press 上一页"));
  EXPECT_EQ(letters.KeptPage()->BackChilds.at(1)->tag, "ExLetter");
  // An exact comparison, without tolerance: turning away and back must restore each line to the
  // very spot where it was left.
  EXPECT_EQ(Places(), left);
}

TEST_F(LetterPuzzleTest, AStepAfterBackStartsFromThePageBefore) {
  ASSERT_TRUE(Play("press @Page0/Block6 下一页 @Page1/Block1 下一页 上一页"));
  ASSERT_TRUE(Play("move 其实 我以为来得及\npress 下一页 上一页 下一页"));
  const MapLineManager& map = *MapLineManager::Instance();
  // The presses turn forward four times and back twice. The map must hold three entries and not
  // one for each turn made.
  ASSERT_EQ(map.maplinedata.size(), 3u);
  // The two lookups differ only in their last number and must show different colours, so a map
  // that coloured both alike would fail.
  EXPECT_EQ(map.ContainLineObj(0, 0, 1, 1)->GetColor(), map.LineColors[1]);
  EXPECT_EQ(map.ContainLineObj(0, 0, 1, 4)->GetColor(), map.LineColors[0]);
}

TEST_F(LetterPuzzleTest, APageIsRebuiltForAnotherLetter) {
  // Changed before any page is turned, so that the second choice leads to letter 3.
  letters.letterTaskCfgs.at(2).TargetLetterId = 3;
  ASSERT_TRUE(
      Play("press @Page0/Block6 下一页\nexpect text 水箱\npress 上一页 你为什么不接 下一页\nexpect text 折叠椅"));
  // Blocks left over from the letter shown before would raise this count above six.
  EXPECT_EQ(letters.KeptPage()->Childs.size(), 6u);
  // The blocks came from the pool, and have lost what they could do before.
  ASSERT_TRUE(Play("expect no text 水箱\nexpect no control 折叠椅\npress @Page1/Block5\nexpect text 放回海边"));
}

TEST_F(LetterPuzzleTest, ANewPageIsLaidOutAsItIsMadeAndItsSwitchIsLoadedOnce) {
  const auto count = [this](std::string_view fragment) {
    return std::ranges::count_if(log_, [&](const std::string& line) { return line.find(fragment) != line.npos; });
  };
  // Made empty, and then twice for its letter: once before the check and once as it is laid out.
  EXPECT_EQ(count("初始化布局 >>>Page0"), 3);
  EXPECT_EQ(count("载入的切换类型id是 >>>1"), 1);
}

TEST_F(LetterPuzzleTest, ConditionsHoldOrFail) {
  // Each condition is asked alone. In the c rows 1-2 and 5-4 hold while 2-1 and 1-9 fail, and text
  // without a full pair of numbers counts as not held.
  const std::pair<const char*, bool> cases[] = {{"c1-2", true}, {"c2-1", false}, {"c1-9", false}, {"c5-4", true},
                                                {"s9-0", true}, {"s1-1", false}, {"j5-0", true},  {"j1-0", false},
                                                {"x1-1", true}, {"s1", false},   {"sx-0", false}, {"", false}};
  for (const auto& [condition, holds] : cases) EXPECT_EQ(letters.HnadleLetterTask({condition}), holds) << condition;
  EXPECT_TRUE(Logged("malformed condition >>>sx-0"));
}

TEST_F(LetterPuzzleTest, ABadLetterOrSwitchNumberTurnsNoPage) {
  letters.letterTaskCfgs.at(0).TargetLetterId = 9;
  letters.lettercfgs.at(1).Itemid.at(1) = 99;
  ASSERT_TRUE(Play("press @Page0/Block6 下一页 你为什么不接 下一页\nexpect text 那不是你的错"));
  EXPECT_TRUE(Logged("Letter_1Cfg has no row >>>9"));
  EXPECT_TRUE(Logged("SwitchLetterCfg has no wordings in row >>>99"));
  // Both turns were refused, so the first page is still the current one and the map has recorded
  // no step.
  EXPECT_EQ(letters.Page, 0);
  EXPECT_TRUE(MapLineManager::Instance()->maplinedata.empty());
}

}  // namespace

}  // namespace dravok
