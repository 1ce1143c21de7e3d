#include <fmt/format.h>

#include <algorithm>

#include "board/lines/line_unit_manager.h"
#include "board/puzzles/amount_clue_item.h"
#include "board/puzzles/puzzle_test.h"
#include "board/puzzles/time_clue_item.h"
#include "board/puzzles/time_label_item.h"
#include "board/registry/unit_placement.h"
#include "board/units/label_item.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"

namespace dravok {
namespace {

using Clock = PuzzleTest;
using Dial = PuzzleTest;

TEST_F(Clock, ShowsTheTimeThatItsHandsAreDraggedToAndKeepsItWhenMoved) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  ASSERT_TRUE(Play("wait 1\nexpect text 01:45"));

  // Between two ticks, in degrees clockwise from twelve, the hour reads the tick before and the minute the tick after,
  // on both halves of the dial.
  const struct {
    float hour_hand, minute_hand;
    int time;
  } cases[] = {{358, 29, 1105}, {272, 357, 900}, {245, 88, 815}, {15, 183, 1231}, {130, 200, 434}};
  for (const auto& row : cases) {
    Turn(308, 311, row.hour_hand);
    Turn(309, 311, row.minute_hand);
    EXPECT_EQ(Game().Cluetime(), row.time) << row.hour_hand << " " << row.minute_hand;
  }

  ASSERT_TRUE(Play("move card:311 by -300 60\nwait 1.5\nexpect text 04:34"));
  const Vec3 hand = Board().FindLabelUnit(308)->node().LocalPosition() - clock->node().LocalPosition();
  EXPECT_LT(Length(hand - Vec3(173.2f, -100, 0)), 1);

  LineUnitManager::Instance()->DeletLineUnit(Board().FindLabelUnit(309)->m_line.at(0));
  Turn(309, 311, 60);
  EXPECT_EQ(Game().Cluetime(), 434) << "an unlinked hand sets nothing";
}

// A hand on a tick reads that tick, so that the hands read the time that they are set to. By the count of whole steps
// alone a minute hand at twelve would read 1, and an hour hand on the lower half one hour less.
TEST_F(Clock, HandsOnTheTicksReadTheTimeThatTheyAreSetTo) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  Wait(1);
  for (const int time : {1200, 850, 315, 630, 945, 101, 459}) {
    clock->ToTimePoint(time / 100, time % 100, false);
    for (const int hand : {308, 309}) Board().FindLabelUnit(hand).As<TimeLabelItem>()->RefreshTime();
    EXPECT_EQ(Game().Cluetime(), time);
  }
}

// 复位 sends the clock home, and its hands with it to where they point: laid back where they were dealt, they would
// show another time than the clock reads.
TEST_F(Clock, AResetBringsItHomeShowingItsTime) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  Wait(1);
  Turn(308, 311, 245);
  Turn(309, 311, 88);
  ASSERT_EQ(Game().Cluetime(), 815);
  ASSERT_TRUE(Play("move card:311 by -300 60\nwait 1.5\npress 复位\nwait 1.5"));
  EXPECT_LT(Length(clock->node().LocalPosition() - clock->BornPostion), 1);
  for (const int hand : {308, 309}) Board().FindLabelUnit(hand).As<TimeLabelItem>()->RefreshTime();
  EXPECT_EQ(Game().Cluetime(), 815);
}

TEST_F(Clock, PickingUpOneHandLetsTheOtherReachItsPlace) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  const Handle<ItemUnit> hour_hand = Board().FindLabelUnit(308), minute_hand = Board().FindLabelUnit(309);
  const Vec3 picked_at = minute_hand->node().LocalPosition();
  clock->ToTimePoint(6, 15, true);
  minute_hand->OnDragBegin();
  Wait(1.2f);
  EXPECT_EQ(minute_hand->node().LocalPosition(), picked_at);
  EXPECT_LT(Length(hour_hand->node().LocalPosition() - clock->node().LocalPosition() - Vec3(0, -200, 0)), 1);
}

// A hand goes where the finger takes it, held where it was caught, like any label; let go, it reads its angle to the
// card and settles on that tick.
TEST_F(Clock, AHandFollowsTheFingerAndSettlesOnTheTickThatItReads) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  Wait(1);
  const Handle<ItemUnit> hand = Board().FindLabelUnit(308);
  const Vec2 caught(6, 0);
  const Vec2 way(std::sin(130 / kDegreesPerRadian), std::cos(130 / kDegreesPerRadian));
  const Vec2 from = Where(hand) + caught, to = Where(clock) + way * 260.f;
  input::QueuePress(screen::ToPixel(from));
  for (int i = 1; i <= 8; ++i) {
    Step();
    input::QueueMove(screen::ToPixel(Lerp(from, to, i / 8.f)));
  }
  Step();
  EXPECT_LT(Length(Where(hand) + caught - to), 1) << "it is carried, not turned about the card";
  input::QueueRelease(screen::ToPixel(to));
  Wait(0.5f);
  EXPECT_EQ(clock->hour, 4);
  const Vec3 settled = hand->node().LocalPosition() - clock->node().LocalPosition();
  EXPECT_LT(Length(settled - Vec3(173.2f, -100, 0)), 1);
}

TEST_F(Clock, NoNewLabelIsLaidOnItsScale) {
  SetBoard(3);
  const Handle<Node> card = Board().CreatTimeClueItem(311)->node();
  for (const int id : {304, 310, 311, 312, 314, 316, 317, 318}) {
    EXPECT_GT(Length(Board().CreatLabelItem(id)->node().LocalPosition() - card->LocalPosition()), 200) << id;
  }
}

// On every screen that the routes are played on.
class ClockAmongCards : public PuzzleTest, public testing::WithParamInterface<Vec2> {
 protected:
  ClockAmongCards() : PuzzleTest({.screen_size = GetParam()}) {}

  // Whatever other card the scale, or a hand, lies on.
  static std::vector<int> Touched(const TimeClueItem& clock) {
    const Rect scale = clock.node().Find("Scale")->WorldRect();
    std::vector<int> touched;
    for (const auto& [id, card] : Board().ClueItemsDic) {
      if (id == clock.ID) continue;
      Rect face = card->SelectImg->node().WorldRect();
      face.max.y += 26;  // The badge.
      const bool under_a_hand = std::ranges::any_of(clock.m_units, [&](const Handle<ItemUnit>& hand) {
        return hand->SelectImg->node().WorldRect().Overlaps(face);
      });
      if (face.Overlaps(scale) || under_a_hand) touched.push_back(id);
    }
    return touched;
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, ClockAmongCards,
                         testing::Values(Vec2(1920, 1080), Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(ClockAmongCards, ItsScaleAndHandsClearTheCardsOfChapter3) {
  // The cards of the chapter's start, two of which give way to the rooms behind the access desk, and the clock.
  SetBoard(3, {302, 303, 301, 304});
  for (const int id : {303, 304}) Board().DestroyClueItem(id);
  for (const int id : {308, 309, 310}) Board().CreatClueItem(id);
  const auto clock = Board().CreatTimeClueItem(311);
  Wait(1);
  EXPECT_THAT(Touched(*clock), testing::IsEmpty());
}

TEST_P(ClockAmongCards, ItsScaleAndHandsClearTheCardOfChapter6) {
  SetBoard(6, {601});
  const auto clock = Board().CreatTimeClueItem(602);
  Wait(1);
  EXPECT_THAT(Touched(*clock), testing::IsEmpty());
}

TEST_F(Clock, RunsOnPastTwelveWithoutTellingTheGame) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  int ends = 0;
  clock->StartTimeRun(12, 58, 2, 0.7f, [&] { ++ends; });
  Wait(1.3f);
  EXPECT_EQ(clock->TimeText->GetText(), "12:59");
  EXPECT_EQ(ends, 0);
  Wait(2);
  EXPECT_EQ(clock->TimeText->GetText(), "13:00");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Game().Cluetime(), 145);
}

// The run counts on from what the hands show at each minute: a hand dragged while the clock runs takes the run with it.
TEST_F(Clock, RunsOnFromWhereAHandIsDraggedMeanwhile) {
  SetBoard(3);
  const auto clock = Board().CreatTimeClueItem(311);
  clock->StartTimeRun(4, 12, 3, 2, nullptr);
  Wait(1.3f);
  ASSERT_EQ(clock->TimeText->GetText(), "04:13");
  Turn(309, 311, 180);
  ASSERT_EQ(clock->TimeText->GetText(), "04:30");
  Wait(1.5f);
  EXPECT_EQ(clock->TimeText->GetText(), "04:31");
}

TEST_F(Dial, GivesItsShareToTheLinkedIngredientsOnly) {
  SetBoard(6, {603, 604, 606});
  Board().CreateAmountClueItem(605);
  Board().CreateAmLabelItem(602, kFreeSlot, false);
  Board().CreateAmLabelItem(604, kFreeSlot, false);
  ASSERT_TRUE(Play("wait 1\nlink 605 602\nexpect text 牛奶(0%)"));
  Turn(601, 605, 0);
  ASSERT_TRUE(Play("expect text 牛奶(7.5%) 咖啡粉(0%)"));

  LineUnitManager::Instance()->DeletLineUnit(Board().FindLabelUnit(602)->m_line.at(0));
  Turn(601, 605, 90);
  EXPECT_TRUE(Play("link 605 604\nexpect text 牛奶(7.5%) 咖啡粉(15%)"));
}

// A handle unlinked from its dial is a label like any other: 复位 brings it home, and onto the screen.
TEST_F(Dial, AResetBringsBackAHandleThatWasUnlinked) {
  SetBoard(6, {603});
  Board().CreateAmountClueItem(605);
  Wait(1);
  const Handle<ItemUnit> handle = Board().FindLabelUnit(601);
  LineUnitManager::Instance()->DeletLineUnit(handle->m_line.at(0));
  handle->node().SetLocalPosition(Vec3(-3000, 0, 0));
  ASSERT_TRUE(Play("press 复位\nwait 1"));
  EXPECT_TRUE(UnitPlacement(Board()).Shown(*handle));
}

// The story names the labels that it takes away with a dial, but never the dial's own hands.
TEST_F(Dial, TakesItsHandsAlongWhenItLeavesTheBoard) {
  SetBoard(6, {603});
  Board().CreateAmountClueItem(605);
  Board().CreatTimeClueItem(311);
  Board().CreateAmLabelItem(602, kFreeSlot, false);
  Wait(1);
  Board().DestroyClueItem(311);
  ASSERT_TRUE(Play("wait 1\nexpect no label 308 309\nexpect label 601 602"));
  Board().DestroyAllClueItem(603);
  EXPECT_TRUE(Play("wait 1\nexpect no label 601\nexpect label 602\nexpect card 603"));
}

}  // namespace
}  // namespace dravok
