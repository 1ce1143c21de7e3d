/*
 * Checks which ending a run reaches, what its screen shows and what is saved of it. Tests either
 * open the screen directly with OpenEndUI or let WhiteEndEvent(5) lead there, and some relaunch
 * before counting endings, so that the count has to come from what was saved.
 */
#include <fmt/format.h>

#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "story/endings/end_ui.h"
#include "story/script/endings.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using EndingsTest = StoryTest;

TEST_F(EndingsTest, SanityChoosesTheEndingAfterTheLastReport) {
  // The values do not map in one rising order: 60 gives ending 4, while 0 and 70 both give 3. The
  // pair -30 and -40 lies on either side of the change from ending 1 to 2.
  for (const auto& [sanity, ending] : {std::pair{60.f, 4}, {70.f, 3}, {0.f, 3}, {-30.f, 1}, {-40.f, 2}, {-100.f, 2}}) {
    SetBoard(8);
    Game().San = sanity;
    Story().WhiteEndEvent(5);
    EXPECT_TRUE(Play(fmt::format("wait 5\nread-on\nexpect ending {}", ending))) << sanity;
  }
}

TEST_F(EndingsTest, APauseAfterTheLastReportDoesNotSaveItsAnswers) {
  SetBoard(8);
  // Saving has to be allowed here, or the missing archive would prove nothing.
  ArchiveManager::NotSave = false;
  Story().WhiteEndEvent(5);
  EXPECT_TRUE(Play("expect card 7\npause"));
  EXPECT_FALSE(ArchiveManager::ExistLevelArchieve());
}

TEST_F(EndingsTest, EachAnimationEndsWithTheWayBackToItsChapter) {
  for (const auto& [ending, chapter] : {std::pair{5, 3}, {6, 2}, {7, 6}, {8, 2}, {10, 8}}) {
    // Chapter 1 is no pair's target, so the button must really have changed the chapter.
    SetBoard(1);
    UnitUIManager::Instance()->OpenEndUI("放弃", ending);
    EXPECT_TRUE(Play(fmt::format("press @BackToChapter\nexpect chapter {}\nexpect no ending {}", chapter, ending)));
  }
}

TEST_F(EndingsTest, TheLighthouseKeepsWhatTheEndingLeftOfItsLight) {
  SetBoard(8);
  const EndUI& screen = *UnitUIManager::Instance()->endui;
  // One screen serves all the pairs. The full lights come after the dimmed ones, so each opening
  // must set the alpha afresh.
  for (const auto& [ending, light] : {std::pair{4, 0.f}, {1, 0.f}, {9, 0.25f}, {5, 1.f}, {10, 1.f}}) {
    UnitUIManager::Instance()->OpenEndUI(script::kEndingTitles.at(ending), ending);
    EXPECT_FLOAT_EQ(screen.LightImg->GetColor().a, light) << ending;
  }
}

TEST_F(EndingsTest, TheWayToTheMenuKeepsTheEndingAndWritesNoLevelArchive) {
  SetBoard(8, {801});
  ArchiveManager::NotSave = false;
  UnitUIManager::Instance()->OpenEndUI("放弃", 10);
  ASSERT_TRUE(Play("press @BackToMenu\nexpect scene menu"));
  EXPECT_FALSE(ArchiveManager::ExistLevelArchieve());

  Relaunch();
  Wait(1);
  EXPECT_EQ(GameLineManager::Instance()->GetCompleteEndCount(), 1);
}

// A player who has seen the title may well close the game there.
TEST_F(EndingsTest, AnEndingIsSavedAsSoonAsItIsReached) {
  SetBoard(8);
  UnitUIManager::Instance()->OpenEndUI(script::kEndingTitles.at(4), 4);
  ASSERT_TRUE(Play("expect node 100 4"));
  Relaunch();
  Wait(1);
  EXPECT_EQ(GameLineManager::Instance()->GetCompleteEndCount(), 1);
}

}  // namespace
}  // namespace dravok
