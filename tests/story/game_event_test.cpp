#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "story/script/chapters.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GameEventTest = StoryTest;

TEST_F(GameEventTest, EffectsWaitForTheMonologueAndAGatedEventActsOnce) {
  SetBoard(2, {206});
  Trigger(2062);
  EXPECT_THAT(Labels(), IsEmpty());
  HearOut();
  EXPECT_THAT(Labels(), ElementsAre(203, 234));
  EXPECT_EQ(Game().Step, 3);

  Board().DestroyAllLabelItem();
  PlayEvent(2062);
  PlayEvent(2063);
  EXPECT_THAT(Labels(), IsEmpty());
}

// The door of chapter 7 opened twice, and the recording of chapter 2 decoded under both of its readings: each card
// that the events deal is on the board once.
TEST_F(GameEventTest, AnEventThatRunsAgainMakesNoSecondCopy) {
  struct Case {
    int chapter;
    Ids board, events, cards;
  };
  for (const auto& [chapter, board, events, cards] :
       {Case{7, {704}, {704, 704}, {706, 707, 708, 712}}, Case{2, {202}, {20202, 20201}, {1, 202}}}) {
    SCOPED_TRACE(events.front());
    SetBoard(chapter, board);
    for (const int event : events) PlayEvent(event);
    EXPECT_THAT(Cards(), testing::ElementsAreArray(cards));
    EXPECT_EQ(Board().ClueItemParentTr->ChildCount(), std::ssize(cards));
  }
}

TEST_F(GameEventTest, ARefusedOrUnknownEventLosesNothing) {
  SetBoard(1);
  Trigger(206);
  EXPECT_FALSE(TakeItemUI::Instance()->takeing);

  Trigger(2);
  Trigger(1);
  HearOut();
  EXPECT_THAT(Story().AlreadyCompleteEvent, ElementsAre(2));

  PlayEvent(1);
  EXPECT_THAT(Cards(), ElementsAre(2));
  Board().DestroyClueItem(2);
  PlayEvent(1);
  EXPECT_THAT(Cards(), IsEmpty());
}

// What goes before an event's monologue happens also when the bubble refuses the monologue; the rest does not.
TEST_F(GameEventTest, ARefusedEventStillDoesWhatGoesBeforeItsMonologue) {
  SetBoard(2, {207});
  ASSERT_TRUE(TakeItemUI::Instance()->Take({"电梯停在负二层。"}, nullptr, ColorType::White, 0));
  Trigger(21902);
  EXPECT_TRUE(Play("expect text 时间线 2-1解锁"));
  HearOut();
  EXPECT_THAT(Cards(), ElementsAre(207));
  EXPECT_FALSE(Story().GetAlreadyContainId(21902));
}

TEST_F(GameEventTest, AWindowWhoseMonologueWasRefusedCanInquireAgain) {
  SetBoard(1, {2});
  ASSERT_TRUE(Play("open 2\nwait 1"));
  Trigger(3);
  ASSERT_TRUE(Play("press 调查"));
  HearOut();
  EXPECT_THAT(Labels(), IsEmpty());
  EXPECT_TRUE(Play("press 调查\nexpect label 1"));
}

TEST_F(GameEventTest, ACheckpointHoldsTheBoardFromBeforeTheEvent) {
  SetBoard(4, {411}, {416});
  PlayEvent(411);
  EXPECT_THAT(Cards(), IsEmpty());
  EXPECT_TRUE(ArchiveManager::NotSave);

  Relaunch();
  Game().EnterSavedGame();
  EXPECT_TRUE(Play("expect card 411\nexpect label 416"));
}

TEST_F(GameEventTest, TheLastOfThreeMemoriesMovesChapter7On) {
  SetBoard(7);
  PlayEvent(70802);
  PlayEvent(705);
  EXPECT_EQ(Game().MainStep, 701);
  PlayEvent(707);
  EXPECT_EQ(Game().MainStep, 702);
}

TEST_F(GameEventTest, BranchesFollowTheTimeline) {
  GameLineManager& timeline = *GameLineManager::Instance();
  SetBoard(4);
  PlayEvent(40403);
  PlayEvent(71102);
  EXPECT_FALSE(timeline.ExitGameLine(4, 32));

  Story().Recycle();
  PlayEvent(40404);
  PlayEvent(71102);
  EXPECT_TRUE(timeline.ExitGameLine(4, 32));

  timeline.OpenGameLine(2, 51);
  PlayEvent(41102);
  EXPECT_TRUE(Play("read-on\nexpect ending 6\nexpect node 2 61"));
}

// At the journey's end the terminus and the empty carriage are removed by name before the board is emptied: the log
// tells of a carriage that had already gone.
TEST_F(GameEventTest, TheJourneysEndNamesTheTerminusAndTheCarriage) {
  SetBoard(4, {411, 408});
  log_.clear();
  PlayEvent(411);
  EXPECT_TRUE(Logged("删除的ID不存在    ClueItems ID >>>409"));
  EXPECT_THAT(Cards(), IsEmpty());
}

TEST_F(GameEventTest, TheClockGivesWayToTheStoneAtTheEndOfChapter3) {
  SetBoard(3, {302}, {316});
  PlayEvent(311);
  PlayEvent(30202);
  EXPECT_THAT(Cards(), ElementsAre(kClockCard));
  EXPECT_THAT(Labels(), ElementsAre(308, 309));
  Wait(26);
  EXPECT_THAT(Cards(), ElementsAre(kStoneCard));
  EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(GameEventTest, ASequelWaitsForTheBubbleAndOpensTheNextChapter) {
  SetBoard(2);
  Trigger(207);
  Story().WhiteEndEvent(1);
  EXPECT_TRUE(Play("expect card 7\nexpect chapter 3\nexpect no card 7"));
}

// The opening line is spoken however early the last fragment goes: before it, it waits for the chapter's last words.
TEST_F(GameEventTest, Chapter5EndsHoweverEarlyItsLastLabelGoes) {
  // Before the opening line, while it is spoken, and after it.
  for (const float delay : {0.f, 4.7f, 20.f}) {
    SCOPED_TRACE(delay);
    SetBoard(4);
    const Text& bubble = *TakeItemUI::Instance()->TakeText;
    Story().WhiteEndEvent(3);
    bool opened = false;
    const auto listen = [&](float seconds) {
      for (int frame = 0; frame < seconds * 60; ++frame, Step()) {
        opened |= bubble.GetText() == script::kChapter5Opening.front();
      }
    };
    listen(1.6f + delay);
    ASSERT_EQ(Labels().size(), 11u);
    for (const int id : Labels()) Board().DestroyLabelItem(id);
    listen(20);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Play("expect chapter 6\nexpect no card 7"));
    EXPECT_FALSE(TakeItemUI::Instance()->takeing);
  }
}

}  // namespace
}  // namespace dravok
