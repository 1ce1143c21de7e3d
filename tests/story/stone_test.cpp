/*
 * Plays the stone, the card with id 7, from its arrival on the board to the report or chapter that
 * it leads to. A test first puts the story at a chapter with SetBoard, then creates the stone dark
 * or white, and drives it by taps, by scripts for Play or by direct calls. Its window and the
 * reports belong to UnitUIManager and outlive a single case, so several tests look for state left
 * over from an earlier use. What follows a touch takes frames, so the tests wait or step before
 * they look, and their loops have a frame limit to end a run that gets stuck.
 */
#include "story/reports/white_report_item_ui.h"
#include "story/stone/dravok_ui.h"
#include "story/stone/item_back_ui.h"
#include "story/stone/stone_clue_item.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;

// Both windows are looked up anew at each call, so a test holds no reference to them across
// SetBoard.
class StoneTest : public StoryTest {
 protected:
  static DravokUI& Window() { return *UnitUIManager::Instance()->DravokUI.As<DravokUI>(); }
  static WhiteReportItemUI& Report() { return *UnitUIManager::Instance()->WhiteReporItemUI.As<WhiteReportItemUI>(); }
};

TEST_F(StoneTest, TouchingItLeadsToTheChaptersReportOnce) {
  const struct {
    int chapter;
    Ids labels;
    int report;
    int first_question;
  } cases[] = {{2, {235, 236, 231}, 1, 2001}, {3, {}, 2, 3001}, {7, {}, 4, 7001}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.chapter);
    SetBoard(expected.chapter, {}, expected.labels);
    Board().CreatDravokItem(7);
    ASSERT_TRUE(Play("open 7\npress @Touch\nread-on 8"));
    EXPECT_EQ(Report().ID, expected.report);
    EXPECT_EQ(Report().ContentText->GetText(), Report().nowrep.front());
    // Labels() sorts by id, so the front is the smallest. In chapter 2 the board began with 231,
    // 235 and 236; had one of them stayed, it would stand before 2001.
    EXPECT_EQ(Labels().front(), expected.first_question);
    // Not even the stone itself is left among the cards.
    EXPECT_THAT(Cards(), ElementsAre());
  }
}

// The board shows through as the window's background fades, but dimmed by the backdrop until the window has closed.
TEST_F(StoneTest, TheBackdropStaysUntilTheWindowCloses) {
  const struct {
    int chapter;
    Ids labels;
  } cases[] = {{2, {235}}, {3, {}}, {7, {}}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.chapter);
    SetBoard(expected.chapter, {}, expected.labels);
    Board().CreatDravokItem(7);
    ASSERT_TRUE(Play("open 7\npress @Touch"));
    const Node& backdrop = *UnitUIManager::Instance()->BackGround;
    // Reads on to the chapter's end (chapter 7's runs on into its second sequence).
    for (int frame = 0; frame < 60 * 600 && Window().itembackui->m_canvasgroup->Alpha() == 1; ++frame) {
      // The button is tapped only while it can be seen; in between, the loop just lets time pass.
      if (Window().NexttakeBtn->node().ActiveInHierarchy()) Tap(Window().NexttakeBtn->node());
      Step();
    }
    // Tells a fade that began from a loop that ran out of frames.
    ASSERT_LT(Window().itembackui->m_canvasgroup->Alpha(), 1);
    // Looks before each step, while the window is still up, so the backdrop may go in the same
    // frame as the window but not in an earlier one.
    for (int frame = 0; frame < 60 * 5 && Window().node().ActiveSelf(); ++frame) {
      ASSERT_TRUE(backdrop.ActiveSelf()) << "the backdrop went while the window was up";
      Step();
    }
    EXPECT_FALSE(Window().node().ActiveSelf());
    EXPECT_FALSE(backdrop.ActiveSelf());
  }
}

// Its name is its table row's, as every card's is, and like every card it comes without a mark of being new.
TEST_F(StoneTest, ItIsCalledByItsRowInEveryChapterAndCarriesNoNewMark) {
  for (const int chapter : {1, 2, 3, 7}) {
    SCOPED_TRACE(chapter);
    SetBoard(chapter);
    const std::string& title = Board().clueitemcfgs.at(7)->Title;
    Board().CreatDravokItem(7);
    ASSERT_TRUE(Play("wait 1\nexpect text " + title));
    // The second waited above gives a mark time to appear before its absence is checked.
    EXPECT_TRUE(Play("expect no text NEW"));
    Board().DestroyClueItem(7);
    Wait(1);
  }
}

TEST_F(StoneTest, ItComesToTheMiddleOrAsNearAsIsFree) {
  SetBoard(1);
  // Read without a wait: the stone has its place as soon as the call returns.
  const Rect middle = Board().CreatDravokItem(7)->Frame->node().WorldRect();
  EXPECT_TRUE(middle.Contains(Vec2(0, 0)));
  Board().DestroyClueItem(7);
  // At 20 units from the centre the label's paper takes up the middle, so the new stone has to
  // move aside.
  Board().CreatLabelItem(1, Vec3(20, 0, 0));
  Wait(1);
  const Rect aside = Board().CreatDravokItem(7)->Frame->node().WorldRect();
  EXPECT_FALSE(aside.Overlaps(Board().FindLabelUnit(1)->SelectImg->node().WorldRect()));
}

TEST_F(StoneTest, ItsWindowIsWholeAgainInTheNextChapter) {
  SetBoard(1, {2}, {1});
  Board().CreatDravokItem(7);
  ASSERT_TRUE(Play("open 7\npress @Touch\nread-on 9\nexpect chapter 2"));
  EXPECT_THAT(Cards(), ElementsAre(201, 202, 203, 205));
  Board().CreatDravokItem(7);
  ASSERT_TRUE(Play("open 7\nexpect control @Touch"));
  EXPECT_TRUE(Window().StoneParentCanvas->node().ActiveInHierarchy());
  // What is seen of the text is the product of the three, so one left at 0.5 by the earlier fade
  // would give 0.5 instead of 1.
  EXPECT_EQ(Window().StoneParentCanvas->Alpha() * Window().StoneCanvas->Alpha() * Window().StoneText->GetColor().a, 1);
  EXPECT_TRUE(Play("press @StoneWindow*Close\nexpect no control @Touch"));
}

TEST_F(StoneTest, ItsLastWordsWaitForABusyBubble) {
  SetBoard(3);
  // 21 characters at 0.3 seconds each, and a second of pauses, keep the bubble busy for about 7.3
  // seconds. A busy bubble refuses a second Take, so the stone's words must queue for the report's
  // first question to come.
  TakeItemUI::Instance()->Take({"这一句很长，长到石头变白的时候还没有说完。"}, nullptr, ColorType::White, 0.3f);
  Board().CreatDravokItem(7)->OnDrak(nullptr);
  EXPECT_TRUE(Play("expect label 3001"));
}

TEST_F(StoneTest, WhiteItStaysShutAndItIsDarkFromTheStartOfItsReturn) {
  SetBoard(2);
  const Handle<StoneClueItem> stone = Board().CreatWhiteStoneItem(7);
  ASSERT_TRUE(Play("open 7"));
  ASSERT_FALSE(Window().node().ActiveSelf());
  stone->OnUsual(nullptr);
  // No wait after OnUsual: the stone must open from the very start of the change, not only once it
  // is complete.
  ASSERT_TRUE(Play("open 7"));
  EXPECT_TRUE(Window().node().ActiveSelf());
}

// The stone that a report leaves goes back to the dark and off the board. Its window stays shut meanwhile: it would
// play the chapter's end once more, on a stone that the next chapter has taken away.
TEST_F(StoneTest, AReportsStoneCannotBeOpenedOnItsWayOut) {
  const struct {
    int chapter;
    int report;
    int next;
  } cases[] = {{2, 1, 3}, {3, 2, 4}, {7, 4, 8}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.report);
    SetBoard(expected.chapter);
    Story().WhiteEndEvent(expected.report);
    // Gives the ending time to put its stone on the board, where OnBoard() then finds it.
    Wait(2);
    const Handle<StoneClueItem> stone = StoneClueItem::OnBoard();
    for (int frame = 0; frame < 60 * 60 && stone->stoneType == StoneType::White; ++frame) Step();
    // Taps on a stone that is still white would prove nothing about its way out.
    ASSERT_EQ(stone->stoneType, StoneType::Black);
    for (int tap = 0; tap < 2; ++tap) {
      Tap(stone->SelectImg->node());
      Wait(0.3f);
    }
    EXPECT_FALSE(Window().node().ActiveSelf());
    EXPECT_TRUE(Play("expect chapter " + std::to_string(expected.next)));
  }
}

TEST_F(StoneTest, InTheLastChapterATapOnEitherLookOffersTheChoice) {
  const struct {
    bool white;
    bool untouchable;
    bool offered;
  } cases[] = {{false, false, true}, {true, false, true}, {true, true, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.white << expected.untouchable);
    SetBoard(8);
    const Handle<StoneClueItem> stone = expected.white ? Board().CreatWhiteStoneItem(7) : Board().CreatDravokItem(7);
    // Set before the wait and the tap, and compared again at the end: a tap must not clear it.
    stone->donttouch = expected.untouchable;
    Wait(1);
    Tap(stone->SelectImg->node());
    Wait(1);
    EXPECT_EQ(UnitUIManager::Instance()->TheEndChooseUI->node().ActiveInHierarchy(), expected.offered);
    EXPECT_EQ(stone->donttouch, expected.untouchable);
    EXPECT_FALSE(Window().node().ActiveSelf());
  }
}

// Chapter 5's fragments go into it by a drag, never by a tap.
TEST_F(StoneTest, OutsideTheLastChapterATapOnTheWhiteStoneDoesNothing) {
  for (const int chapter : {2, 5, 7}) {
    SCOPED_TRACE(chapter);
    SetBoard(chapter, {}, {4010});
    const Handle<StoneClueItem> stone = Board().CreatWhiteStoneItem(7);
    // A monologue holds the bubble for at least half a second, even with no lines, so one started
    // by the tap would still be running after 0.1 seconds.
    ASSERT_TRUE(Play("wait 1\nopen 7\nwait 0.1"));
    EXPECT_FALSE(TakeItemUI::Instance()->takeing);
    EXPECT_FALSE(Window().node().ActiveSelf());
    EXPECT_EQ(stone->stoneType, StoneType::White);
    EXPECT_THAT(Labels(), ElementsAre(4010));
  }
}

TEST_F(StoneTest, ItComesOutOfThePoolDark) {
  SetBoard(5);
  const Handle<StoneClueItem> white = Board().CreatWhiteStoneItem(7);
  Wait(1);
  white->donttouch = true;
  white->Recycle();
  Wait(1);
  // The pool has to hand back the same object; with a fresh one the checks below would say nothing
  // about what recycling resets.
  ASSERT_EQ(Board().CreatDravokItem(7), white);
  EXPECT_EQ(white->SelectImg->GetMaterial()->GetFloat("_Glow"), 0);
  EXPECT_FALSE(white->whiteStoneText->node().ActiveSelf());
  EXPECT_TRUE(Play("open 7\nexpect control @Touch"));
}

}  // namespace
}  // namespace dravok
