#include "story/guide/guide_manager.h"
#include "story/guide/tip_ui.h"
#include "story/script/hints.h"
#include "story/story_test.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

class GuideTest : public StoryTest {
 protected:
  static GuideManager& Guide() { return *GuideManager::Instance(); }
  static TipUI& Hints() { return *UnitUIManager::Instance()->Tipui; }

  void OpenHints(int main_step, int step) {
    Game().MainStep = main_step;
    Game().Step = step;
    UnitUIManager::Instance()->OpenTipUI(0, false);
    Wait(0.5f);
  }
};

TEST_F(GuideTest, TheGuideTakesOnlyItsNextStep) {
  SetBoard(1, {2});
  UnitUIManager::Instance()->OpenGuideUI(5);
  Story().OnMemoryChange(1);
  Story().OnMemoryChange(0);
  EXPECT_EQ(Guide().Step, 5);

  ASSERT_TRUE(Play("expect text 连接线索"));
  // The page has a heading of its own, which the hints' one would show through while they fade in.
  EXPECT_FALSE(Hints().Heading->ActiveSelf());
  ASSERT_TRUE(Play("press @Hints/Panel/Close\nexpect text 点击左上角"));
  Story().OnMemoryChange(1);
  ASSERT_TRUE(Play("expect text 事件将进行更新\nexpect text 两层记忆\nexpect no text 连接线索"));
  EXPECT_FALSE(Guide().node().ActiveSelf());

  PlayEvent(4);
  EXPECT_EQ(Guide().Step, 8);
}

// The page and its next note speak of the board: they wait for a window that the player opened meanwhile.
TEST_F(GuideTest, AGuidePageWaitsForTheWindowOverTheBoard) {
  SetBoard(1, {2});
  UnitUIManager::Instance()->OpenGuideUI(4);
  ASSERT_TRUE(Play("open 2\nwait 1\npress @Frame/Close\nwait 1\nopen 2\nwait 3"));
  EXPECT_EQ(Guide().Step, 5);
  EXPECT_FALSE(Hints().node().ActiveSelf());
  ASSERT_TRUE(Play("press @Frame/Close\nexpect text 连接线索\npress @Hints/Panel/Close\nexpect text 点击左上角"));
}

// Nor does a page cover Sek's monologue while it is still being typed.
TEST_F(GuideTest, AGuidePageWaitsForTheMonologue) {
  SetBoard(1, {2});
  ASSERT_TRUE(TakeItemUI::Instance()->Take({"门从里面锁着，屋里没有人。"}, nullptr, ColorType::White, 0));
  UnitUIManager::Instance()->OpenTipUI(0, true);
  Wait(1);
  EXPECT_FALSE(Hints().node().ActiveSelf());
  ASSERT_TRUE(Play("expect text 连接线索"));
  EXPECT_FALSE(TakeItemUI::Instance()->takeing);
}

// Only its own steps close the panel: a guide left unfinished in chapter 1 still shows its note in chapter 2.
TEST_F(GuideTest, AnUnfinishedGuideKeepsItsNoteInTheNextChapter) {
  SetBoard(1);
  UnitUIManager::Instance()->OpenGuideUI(6);
  Game().LoadPage(2);
  Story().OnMemoryChange(1);
  Wait(1);
  EXPECT_EQ(Guide().Step, 6);
  EXPECT_TRUE(Play("expect text 点击左上角"));
}

// The page of step 5 is due two seconds after the letter closes. A player who opens it sooner by the hint button and
// closes it enters step 6, and the page comes once more and takes the panel away.
TEST_F(GuideTest, ThePageDueAfterTwoSecondsComesAlsoWhenTheStepHasMovedOn) {
  SetBoard(1, {2});
  UnitUIManager::Instance()->OpenGuideUI(5);
  UnitUIManager::Instance()->OpenTipUI(0, true);
  ASSERT_TRUE(Play("wait 0.5\npress @Hints/Panel/Close\nexpect text 点击左上角"));
  EXPECT_EQ(Guide().Step, 6);
  Wait(1.6f);
  EXPECT_TRUE(Hints().node().ActiveSelf());
  EXPECT_TRUE(Play("expect text 连接线索\nexpect no text 点击左上角"));
  EXPECT_FALSE(Guide().node().ActiveSelf());
}

// A stage without hints says so and leaves the screen's guide layer as it was: a page shown last stays in place.
TEST_F(GuideTest, NoHintsLeaveTheGuideLayerAlone) {
  SetBoard(2);
  UnitUIManager::Instance()->OpenTipUI(1, true);
  ASSERT_TRUE(Play("wait 0.5\npress @Hints/Panel/Close\nwait 1"));
  OpenHints(802, 1);
  EXPECT_TRUE(Hints().GuideObj->ActiveSelf());
  EXPECT_TRUE(Play("expect text 两层记忆"));

  ASSERT_TRUE(Play("press @Hints/Panel/Close\nwait 1"));
  OpenHints(202, 1);
  EXPECT_FALSE(Hints().GuideObj->ActiveSelf());
  EXPECT_TRUE(Play("expect no text 两层记忆"));
}

TEST_F(GuideTest, OnlyTheHintThatIsDueStandsOut) {
  SetBoard(2);
  OpenHints(202, 2);
  EXPECT_TRUE(Hints().Heading->ActiveSelf());
  const script::Lines& lines = script::kHints.at(202);
  EXPECT_EQ(Hints().TipContentText->GetText(), "<color=#5C5C5C>" + lines[0] + "</color>\n\n" + lines[1] + "\n\n");
  EXPECT_TRUE(Play("expect no control 查看完整提示"));

  OpenHints(802, 1);
  EXPECT_TRUE(Play("expect text 暂时没有提示"));
}

TEST_F(GuideTest, TheFullAnswerIsGivenOnRequestAndOnlyForItsOwnPuzzle) {
  SetBoard(2);
  OpenHints(203, 1);
  ASSERT_TRUE(Play("press @FullAnswer/Ask @No\nwait 1\nexpect no text 密钥:"));
  ASSERT_TRUE(Play("press @FullAnswer/Ask @Yes\nexpect text 574\npress @Hints/Panel/Close\nwait 1"));
  OpenHints(301, 1);
  EXPECT_TRUE(Play("expect no text 574\npress @FullAnswer/Ask @Yes\nexpect text 密钥:7314"));
}

TEST_F(GuideTest, HelpOpensAndCloses) {
  SetBoard(2);
  UnitUIManager::Instance()->OpenHelpUI("思绪");
  EXPECT_TRUE(Play("expect text 思绪\npress @Help/Panel/Close\nexpect no text 思绪"));
}

}  // namespace
}  // namespace dravok
