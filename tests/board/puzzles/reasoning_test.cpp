#include "board/puzzles/puzzle_test.h"
#include "board/windows/infer/inferences.h"
#include "conversations/side/side_window_item.h"
#include "engine/widgets/text.h"

namespace dravok {
namespace {

using Thought = PuzzleTest;
using Sanity = PuzzleTest;
using Inferring = PuzzleTest;

TEST_F(Thought, StepsOnceInHalfASecondAndTakesLabelsAndSideLabelsAlong) {
  SetBoard(7, {713}, {203});
  ASSERT_TRUE(Play("link 713 203\nopen 713\npress @Frame/Thought"));
  Tap(*Root().Find("Windows/ThoughtWindow/Frame/Thought"));
  EXPECT_EQ(Game().Think, 1);

  for (int step = 0; step < 3 && !Board().ContainLabel(216); ++step)
    ASSERT_TRUE(Play("wait 1\npress @Frame/Thought\nwait 1"));
  ASSERT_TRUE(Board().ContainLabel(216));
  EXPECT_EQ(Root().Find("Windows/ThoughtWindow")->GetAllInChildren<SideWindowItem>().at(0)->Id, 216);

  for (int step = Game().Think; step < 5; ++step) ASSERT_TRUE(Play("wait 1\npress @Frame/Thought"));
  EXPECT_TRUE(Play("press @Frame/Close\nexpect label 203\nexpect text 思绪:Null"));
}

TEST_F(Sanity, MovesOnlyWhenTheDialogIsConfirmed) {
  SetBoard(2);
  Game().San = -20;
  UnitUIManager::Instance()->OpenReasonItemUI();
  EXPECT_TRUE(Play(R"(
    press @Raise @No
    expect sanity -20
    press @Lower @Yes
    expect sanity -30
    wait 1
    press @Raise @Yes @Raise @Yes
    expect sanity -10
    expect text 0.2)"));
}

TEST_F(Inferring, MergesAFittingPairWhenTheWindowClosesAndNothingElse) {
  SetBoard(2, {211}, {233, 229, 230, 231});
  EXPECT_TRUE(Play(R"(
    link 211 233
    open 211
    press @Confirm/Infer
    expect text "# 缺少条件 无法推断"
    wait 1
    press @Frame/Close
    link 211 229
    open 211
    wait 1
    press @Confirm/Infer
    expect text 背包的颜色是黑色
    wait 1
    expect no label 235
    press @Frame/Close
    expect label 235
    link 211 230 231
    open 211
    wait 1
    press @Confirm/Infer
    expect text "# 不...不是这样"
    press @Frame/Close
    wait 1)"));
  EXPECT_EQ(Labels(), (Ids{230, 231, 235}));
}

// Where two of a card's pairs fit the reasons, the later one is the conclusion.
TEST(Inferences, TheLastPairThatFitsIsTaken) {
  const Inference known[] = {
      {1, 10, 20, 30, "甲"}, {2, 10, 20, 31, "乙"}, {1, 40, 50, 32, "丙"}, {1, 20, 10, 33, "丁"}};
  const struct {
    int card, reason1, reason2;
    int conclusion, index;
  } cases[] = {{1, 10, 20, 33, 5}, {1, 20, 10, 33, 5}, {1, 50, 40, 32, 3}, {2, 20, 10, 31, 1}, {1, 10, 40, 0, 0}};
  for (const auto& row : cases) {
    const auto found = FindInference(known, row.card, row.reason1, row.reason2);
    EXPECT_EQ(found ? found->inference->conclusion : 0, row.conclusion) << row.reason1 << " " << row.reason2;
    EXPECT_EQ(found ? found->index : 0, row.index) << row.reason1 << " " << row.reason2;
  }
}

// What closes is what the next opening will show: the slots empty, the conclusion gone, the status line at its start.
TEST_F(Inferring, ClosingEmptiesTheSlotsAtOnce) {
  SetBoard(2, {211}, {233, 229});
  ASSERT_TRUE(Play("link 211 233 229\nopen 211\nwait 1\npress @Confirm/Infer\nwait 2"));
  Node& window = *Root().Find("Windows/InferenceWindow");
  const auto status = window.Find("Frame/Confirm/Status")->Get<Text>();
  ASSERT_EQ(status->GetText(), "# 一定是这样！...");
  ASSERT_TRUE(Play("press @Frame/Close"));
  EXPECT_TRUE(window.ActiveSelf());
  EXPECT_EQ(status->GetText(), "# 开始推导");
  EXPECT_FALSE(window.Find("Frame/Result")->ActiveSelf());
}

// A close while the conclusion comes in ends it there: none of it reaches the next opening.
TEST_F(Inferring, AClosingDuringTheConclusionEndsIt) {
  SetBoard(2, {211}, {233, 229});
  ASSERT_TRUE(Play("link 211 233 229\nopen 211\nwait 1\npress @Confirm/Infer\nwait 0.5\npress @Frame/Close\nwait 1.5"));
  Node& frame = *Root().Find("Windows/InferenceWindow/Frame");
  EXPECT_EQ(frame.Find("Confirm/Status")->Get<Text>()->GetText(), "# 开始推导");
  EXPECT_FALSE(frame.Find("Result")->ActiveSelf());
  EXPECT_EQ(frame.Find("Reasons")->Get<CanvasGroup>()->Alpha(), 1);
}

// Each conclusion of a game is shown, not only the first.
TEST_F(Inferring, ASecondConclusionIsShownToo) {
  SetBoard(2, {211}, {233, 229, 230, 234});
  ASSERT_TRUE(Play("link 211 233 229\nopen 211\nwait 1\npress @Confirm/Infer\nwait 2\npress @Frame/Close\nwait 1"));
  EXPECT_TRUE(Play("link 211 230 234\nopen 211\nwait 1\npress @Confirm/Infer\nwait 2\nexpect text 单肩包"));
}

// The confirm button takes every press, also after a conclusion, which it then draws again with all that it does.
TEST_F(Inferring, EveryPressChecksTheReasonsAgain) {
  SetBoard(3, {301}, {310, 311});
  ASSERT_TRUE(Play(R"(
    link 301 310 311
    open 301
    wait 1
    press @Confirm/Infer
    expect text （完整纸条）不要靠近灯塔
    expect main-step 303
    expect step 5)"));
  Game().SetStep(302, 1);
  EXPECT_TRUE(Play("wait 1\npress @Confirm/Infer\nexpect main-step 303\nexpect step 5\npress @Frame/Close\nwait 1"));
  EXPECT_EQ(Labels(), Ids{314});
}

// The last conclusion is dealt at once, since its card leaves the board, but it is seen only where its reasons meet.
TEST_F(Inferring, TheLastConclusionReplacesTheCardsAndStandsWhereItsReasonsMeet) {
  SetBoard(6, {616}, {632, 625});
  const Vec3 middle =
      (Board().FindLabelUnit(632)->node().LocalPosition() + Board().FindLabelUnit(625)->node().LocalPosition()) * 0.5f;
  ASSERT_TRUE(Play("link 616 632 625\nopen 616\nwait 1\npress @Confirm/Infer\nwait 2\nexpect no control label:633"));
  EXPECT_EQ(Labels(), (Ids{625, 632, 633}));
  ASSERT_TRUE(Play("press @Confirm/Infer @Frame/Close\nwait 2\nexpect control label:633"));
  EXPECT_EQ(Cards(), Ids{617});
  EXPECT_EQ(Labels(), Ids{633});
  EXPECT_LT(Length(Board().FindLabelUnit(633)->node().LocalPosition() - middle), 1);
  EXPECT_TRUE(Play("expect main-step 604\nexpect step 3"));
}

}  // namespace
}  // namespace dravok
