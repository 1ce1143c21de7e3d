/*
 * Plays the story's cuts much as a player would and reads the result back from the widgets, the
 * board and the log. A typical test lays out a chapter with SetBoard and starts a cut through
 * CutUI, ChooseUI or a story event. It then moves time on with Wait or Step and acts through Tap,
 * Drag or a Play script. Several waits end just before or just after the moment under test, so a
 * change to a typing or fade time has to be carried over to them.
 */
#include <fmt/format.h>

#include <cmath>

#include "board/drag_back_ground.h"
#include "board/units/item_unit.h"
#include "engine/app/screen.h"
#include "scenes/story/slide_show.h"
#include "shell/archive/archive_manager.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/game_menu/game_menu_ui.h"
#include "shell/state/game_line_manager.h"
#include "story/cuts/cg_ui.h"
#include "story/cuts/choose_ui.h"
#include "story/cuts/curtain.h"
#include "story/cuts/cut_ui.h"
#include "story/cuts/page_cut.h"
#include "story/cuts/page_cut_ui.h"
#include "story/cuts/take_cut.h"
#include "story/script/dialogues.h"
#include "story/script/final_choice.h"
#include "story/script/interludes.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;

class CutsTest : public StoryTest {
 protected:
  static CutUI& Cuts() { return *CutUI::Instance(); }
  static ChooseUI& Choice() { return *UnitUIManager::Instance()->TheEndChooseUI->node().Get<ChooseUI>(); }

  // Leaves the final choice open over stone 7, the state from which the tests of the ending start.
  // An ASSERT in a helper returns from the helper alone, so the calling test still runs on after a
  // failure here.
  void OfferFinalChoice() {
    SetBoard(8);
    Board().CreatWhiteStoneItem(7);
    ASSERT_TRUE(Play("press card:7\nwait 1"));
  }
};

TEST_F(CutsTest, EachChaptersNarrationSetsItsBoardUp) {
  const struct {
    int interlude;
    Ids cards;
    Ids labels;
    bool saving;
  } cases[] = {
      {1, {1}, {}, true},
      {2, {201, 202, 203, 205}, {}, true},
      {3, {301, 302, 303, 304}, {301}, true},
      {4, {401}, {}, true},
      {8, {701, 702, 713}, {701}, true},
      {11, {801, 802, 803}, {}, false},
      {12, {805, 806, 807, 808}, {}, true},
  };
  // Every case starts again from chapter 1's board, so the cards compared below come from the
  // narration and not from the case before. A new row needs at least one card, because the last
  // check calls front() on the list.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.interlude);
    SetBoard(1);
    Cuts().DoTakeMid(expected.interlude);
    ASSERT_TRUE(Play("read-on"));
    EXPECT_EQ(Cards(), expected.cards);
    EXPECT_EQ(Labels(), expected.labels);
    // NotSave is the negative of the column: only interlude 11 is expected to leave saving
    // switched off.
    EXPECT_EQ(!ArchiveManager::NotSave, expected.saving);
    EXPECT_TRUE(Play("expect control card:" + std::to_string(expected.cards.front()))) << "something covers the board";
  }
}

// The board stays where the player pans it within a chapter, and the next chapter opens on its middle.
TEST_F(CutsTest, ANewChapterOpensOnTheMiddleOfTheBoard) {
  SetBoard(3);
  const Node& layer = *Board().pan->rt;
  Drag({-600, -300}, {-400, -100});
  Wait(0.5f);
  // This is a copy, while layer is a reference that follows the board. Without the copy the later
  // comparison would hold the position against itself.
  const Vec2 panned(layer.LocalPosition());
  // The drag covers 200 units each way, about 283 in length. Were the board not to move, the check
  // after LoadPage(3) would pass without proving anything.
  ASSERT_GT(Length(panned), 100);
  Game().LoadPage(3);
  Wait(0.5f);
  EXPECT_EQ(Vec2(layer.LocalPosition()), panned);
  Game().LoadPage(4);
  Wait(0.5f);
  EXPECT_LT(Length(Vec2(layer.LocalPosition())), 0.01f);
}

// Chapter 5 opens as the third report ends, by the stone that the report leaves and the fragments that go into it.
class PannedAway : public CutsTest, public testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(Pans, PannedAway,
                         testing::Values(Vec2(-850, -450), Vec2(850, 450), Vec2(-1700, 0), Vec2(0, 800)),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the sign becomes a word: (-850, -450) gives
                           // left850_down450. Zero counts as positive, so (0, 800) gives
                           // right0_up800.
                           const Vec2 by = info.param;
                           return fmt::format("{}{}_{}{}", by.x < 0 ? "left" : "right", std::abs(by.x),
                                              by.y < 0 ? "down" : "up", std::abs(by.y));
                         });

TEST_P(PannedAway, ChapterFiveOpensWithEveryUnitWhollyOnTheScreen) {
  SetBoard(4);
  // Centring the drag on the origin keeps both ends near the middle: for (-1700, 0) it runs from x
  // = 850 to x = -850.
  const Vec2 from = -GetParam() / 2.f;
  Drag(from, from + GetParam());
  Wait(0.5f);
  ASSERT_GT(Length(Vec2(Board().pan->rt->LocalPosition())), 300);
  Story().WhiteEndEvent(3);
  Wait(3);
  // The hundreds of MainStep are the chapter, so integer division turns 501 into 5.
  ASSERT_EQ(Game().MainStep / 100, 5);
  const Vec2 half = screen::CanvasSize() / 2.f;
  const Rect screen{-half, half};
  for (const auto& units : {Board().ClueItemsDic, Board().LabelItemsDic}) {
    for (const auto& [id, unit] : units) {
      // Both rectangles are upright, so having the two opposite corners inside means the whole
      // unit is inside.
      const Rect covered = unit->Covers();
      EXPECT_TRUE(screen.Contains(covered.min) && screen.Contains(covered.max)) << "unit " << id;
    }
  }
}

TEST_F(CutsTest, TappingFastSkipsNoLineAndEndsTheInterludeOnce) {
  SetBoard(7);
  Cuts().DoTakeMid(9);
  script::Lines read;
  while (!Cuts().midtakes.empty()) {
    if (Cuts().NextBtn->node().ActiveSelf()) read.push_back(Cuts().MidText->GetText());
    // Whether the line is complete must be noted before the taps, since they can change the
    // button. On a complete line the first tap reads on and the second lands on the line that
    // follows, which must still turn up in read. On an unfinished line there is one tap, then time
    // for the line to finish.
    const bool complete = Cuts().NextBtn->node().ActiveSelf();
    if (complete) Tap(Vec2{0, 0});
    Tap(Vec2{0, 0});
    if (!complete) Wait(8);
  }
  EXPECT_EQ(read, script::kInterlude9);
  EXPECT_EQ(Cuts().takecut->TakeIndex, 1);
}

TEST_F(CutsTest, SpeakersTakeTurnsAndKeepTheFloorForEachPart) {
  SetBoard(1);
  TakeCut& dialogue = *Cuts().takecut;
  // Entries alternate between the two sides and @ splits an entry into parts that are shown one by
  // one. The first entry fills the left text with 甲 and then 乙; the second runs through three
  // parts on the right while 乙 stays; the third changes the left to 己 and leaves 戊 standing.
  dialogue.takeDic[5] = {"甲@乙", "丙@丁@戊", "己"};
  Cuts().OpenTakeCut(5);
  std::vector<std::string> shown;
  for (Wait(1); dialogue.node().ActiveSelf(); Wait(1)) {
    shown.push_back(dialogue.YoutakeText->GetText() + "|" + dialogue.MytakeText->GetText());
    Tap(dialogue.NextBtn->node());
  }
  EXPECT_THAT(shown, ElementsAre("甲|", "乙|", "乙|丙", "乙|丁", "乙|戊", "己|戊"));
  // The side that has not yet spoken keeps, dimmed, its last words from the dialogue before.
  Cuts().OpenTakeCut(8);
  EXPECT_EQ(dialogue.MytakeText->GetText(), "戊");
}

TEST_F(CutsTest, OnlyTheMorningOfTheRetirementIsDry) {
  SetBoard(6);
  const Node& panel = Cuts().takecut->node();
  const auto shown = [&](const char* city) { return panel.Find("View")->Find(city)->ActiveInHierarchy(); };
  // Dialogue 7 comes after 6 on purpose: the city has to return once the morning has been shown.
  for (const auto& [dialogue, morning] : {std::pair{4, false}, {6, true}, {7, false}}) {
    Cuts().OpenTakeCut(dialogue);
    Wait(1);
    EXPECT_EQ(shown("Morning"), morning) << dialogue;
    EXPECT_EQ(shown("City"), !morning) << dialogue;
  }
}

// The curtain is the cuts' backdrop: a cut that fades away lets the board show through and take taps, as its own
// backdrop would.
TEST_F(CutsTest, AsACutFadesAwayTheBoardShowsThroughAndAnswers) {
  SetBoard(7);
  const Curtain& curtain = *Root().GetAllInChildren<Curtain>().at(0);
  const Node& hints = Root().GetAllInChildren<GameMenuUI>().at(0)->TipBtn->node();
  TakeCut& dialogue = *Cuts().takecut;
  // Dialogue 8, of three lines, fades into interlude 10.
  Cuts().OpenTakeCut(8);
  Wait(1);
  EXPECT_EQ(curtain.group->Alpha(), 1);
  // Two taps lead from the first line to the third. The wait before each lets the line finish, so
  // that the tap reads on.
  for (int line = 1; line < 3; ++line) {
    Wait(1.5f);
    Tap(dialogue.NextBtn->node());
  }
  Wait(1.5f);
  ASSERT_FALSE(dialogue.canvasgroup->FadingAway());
  Tap(dialogue.NextBtn->node());
  // A quarter of a second lands inside the fade: the dialogue is still active but no longer
  // opaque, which the two assertions confirm before the curtain is compared with it.
  Wait(0.25f);
  ASSERT_TRUE(dialogue.node().ActiveSelf());
  ASSERT_LT(dialogue.canvasgroup->Alpha(), 1);
  EXPECT_NEAR(curtain.group->Alpha(), dialogue.canvasgroup->Alpha(), 0.05f) << "a frame behind at most";
  Tap(hints);
  Wait(0.5f);
  EXPECT_TRUE(UnitUIManager::Instance()->popWindowUI->node().ActiveInHierarchy())
      << "the board's buttons did not answer";
  // The window is put away directly, as it would otherwise lie over the narration that is read
  // next.
  UnitUIManager::Instance()->popWindowUI->node().SetActive(false);
  // Back on the board, the curtain has gone with the interlude.
  ASSERT_TRUE(Play("read-on\nexpect card 7"));
  Wait(0.6f);
  EXPECT_EQ(curtain.group->Alpha(), 0);
  EXPECT_TRUE(Play("expect control 提示"));
}

// The opening's panel stays up, emptied, for the whole game: it must not cover the board.
TEST_F(CutsTest, TheOpeningsEmptyPanelLeavesTheBoardToThePlayer) {
  ASSERT_TRUE(Play("press 开始游戏 新游戏 确定\nread-until card:1\nwait 1"));
  ASSERT_TRUE(Cuts().InitObj->ActiveInHierarchy());
  EXPECT_EQ(Cuts().InitText->GetText(), "");
  EXPECT_TRUE(Play("expect control card:1\nexpect control 提示\npress card:1\nread-on\nexpect card 2 3"));
}

TEST_F(CutsTest, Dialogue6SavesABoardThatCanBePlayedOn) {
  SetBoard(6);
  Game().b_white = true;
  Cuts().OpenTakeCut(6);
  ASSERT_TRUE(Play("read-on"));
  // The board's panels come up once both archives are written.
  std::vector<std::string> order;
  for (const std::string& line : log_) {
    for (const char* wanted : {"储存数据成功", "打开基础UI"}) {
      if (line.find(wanted) != std::string::npos) order.emplace_back(wanted);
    }
  }
  // back() on an empty vector is undefined, hence the assertion first. The search afterwards is
  // needed too, because the panels' line alone would satisfy the check on the last entry.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), "打开基础UI");
  EXPECT_NE(std::ranges::find(order, "储存数据成功"), order.end());
  Relaunch();
  Game().EnterSavedGame();
  EXPECT_TRUE(Play("expect card 601 602"));
}

TEST_F(CutsTest, Dialogue7EndsInTheWaterTankForWhoeverFollowedIt) {
  SetBoard(7);
  // This timeline node stands for having followed the thread; it must be open before the chapter's
  // end event runs.
  GameLineManager::Instance()->OpenGameLine(2, 52);
  Cuts().MidEndEvent(7);
  EXPECT_EQ(Cuts().takecut->MynameText->GetText(), script::kUnknownSpeakerName);
  EXPECT_TRUE(Play("read-on\nexpect node 2 62\nexpect ending 8"));
}

TEST_F(CutsTest, TheChapterCardFitsItsWordAndThenRunsItsAction) {
  SetBoard(1);
  bool done = false;
  Cuts().DoPageCut("我们会成为怎样的人", [&] { done = true; });
  Wait(2);
  EXPECT_EQ(Cuts().pagecutUi->PageTitleText->GetText(), "我们会成为怎样的人");
  EXPECT_FLOAT_EQ(Cuts().pagecutUi->BoxItem->LocalPosition().x, -220);
  EXPECT_FLOAT_EQ(Cuts().pagecutUi->MaskImgRect->Size().x, 451);
  // Together the waits bracket the action: it has not run at 3.6 seconds and has run by 3.85.
  Wait(1.6f);
  EXPECT_FALSE(done);
  Wait(0.25f);
  EXPECT_TRUE(done);
}

TEST_F(CutsTest, TheIntroCardLoadsPointsOnwardAndGoes) {
  SetBoard(1);
  // A counter rather than a flag, so that a callback run twice would show.
  int calls = 0;
  Cuts().ShowPageCut("0", "Dravok", "雨", 6, [&] { ++calls; });
  Wait(5.3f);
  EXPECT_FALSE(Cuts().pageCut->OpenNext);
  Wait(1);
  EXPECT_EQ(Cuts().pageCut->loadsignTx->GetText(), " next");
  Wait(1.5f);
  EXPECT_FALSE(Cuts().pageCut->node().ActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(CutsTest, TheSlideShowPlaysItsRowToTheEnd) {
  SetBoard(1);
  CGUI& show = BuildSlideShow(Root());
  Wait(7);
  EXPECT_THAT(show.CgText->GetText(), testing::HasSubstr("\n"));
  EXPECT_EQ(show.CgImg->GetSprite().path, "Pictures/slides/elevator");
  EXPECT_FALSE(Logged("Cg播放完毕"));
  Wait(22);
  EXPECT_EQ(show.CgImg->GetSprite().path, "Pictures/slides/lighthouse");
  EXPECT_TRUE(Logged("Cg播放完毕"));
}

TEST_F(CutsTest, OnlyASecondNoAfterTheWarningLeavesTheStone) {
  OfferFinalChoice();
  // No time passes between these taps beyond what Tap itself takes, so they must count as a single
  // no: the warning is up and the stone is still there.
  for (int tap = 0; tap < 3; ++tap) Tap(Choice().NoBtn->node());
  Wait(2);
  EXPECT_EQ(Choice().LeaveText->GetText(), script::kFinalGiveUp);
  EXPECT_THAT(Cards(), ElementsAre(7));
  EXPECT_TRUE(Play("press @Question/No\nread-on\nexpect node 8 21\nexpect ending 9"));
}

// The stone lies under the choice and shows through while it fades after a no; it must not offer the choice afresh
// then, or the no's fade-in brings the choice back over the narration after a yes.
TEST_F(CutsTest, TheStoneDoesNotOfferTheChoiceAgainWhileItFades) {
  OfferFinalChoice();
  const Node& stone = Board().FindClueUnit(7)->node();
  Tap(Choice().NoBtn->node());
  // The stone is tapped about 0.2 seconds into the fade and yes about 0.4 seconds in. Longer waits
  // would let the fade end and miss the case.
  Wait(0.2f);
  Tap(stone);
  Wait(0.2f);
  Tap(Choice().YesBtn->node());
  Wait(2);
  EXPECT_THAT(Cards(), ElementsAre(7)) << "a yes was taken while the choice faded";
  EXPECT_FALSE(Cuts().Midcavasgroup->node().ActiveInHierarchy());
  EXPECT_EQ(Choice().LeaveText->GetText(), script::kFinalGiveUp);
  EXPECT_TRUE(Play("press @Question/No\nread-on\nexpect ending 9"));
}

TEST_F(CutsTest, AYesActsOnceAndTheWayToLetGoComesLate) {
  OfferFinalChoice();
  for (int tap = 0; tap < 3; ++tap) Tap(Choice().YesBtn->node());
  EXPECT_THAT(Cards(), ElementsAre());
  ASSERT_TRUE(Play("read-on 3\nexpect control @Yes1"));
  EXPECT_FALSE(Choice().LetgoBtn->node().ActiveInHierarchy());
  EXPECT_TRUE(Play("press @LetGo\nread-on\nexpect ending 10"));
}

// The answers come up where the narration before them was read on: a tap meant for its read-on button chooses none,
// however late it comes.
TEST_F(CutsTest, ATapMeantForTheNarrationChoosesNoEnding) {
  OfferFinalChoice();
  Tap(Choice().YesBtn->node());
  const Button& next = *Cuts().NextBtn;
  // Stops once midindex stands on the last line, which is left unread so that its button can be
  // measured first.
  while (Cuts().midindex + 1 < std::ssize(script::kInterlude14)) {
    Step();
    if (next.node().ActiveInHierarchy()) Tap(next.node());
  }
  // The limit is a minute at 60 frames a second, so a button that never comes fails the test
  // instead of hanging it.
  for (int frame = 0; frame < 60 * 60 && !next.node().ActiveInHierarchy(); ++frame) Step();
  const Rect read_on = next.node().WorldRect();
  // One unit in from each edge keeps the corner taps within the button's rectangle.
  const float left = read_on.min.x + 1, right = read_on.max.x - 1, bottom = read_on.min.y + 1, top = read_on.max.y - 1;
  const Vec2 taps[] = {read_on.Center(),          {left, top},    {right, top},
                       {read_on.Center().x, top}, {left, bottom}, {right, bottom}};
  // Twice round, the second time once every answer is there.
  for (int round = 0; round < 2; ++round) {
    // The very first tap reads the last line on; those after it fall where the button used to be,
    // half a second apart, while the answers come up.
    for (const Vec2& at : taps) {
      Tap(at);
      Wait(0.5f);
    }
  }
  EXPECT_TRUE(Choice().node().ActiveInHierarchy());
  EXPECT_TRUE(Cuts().midtakes.empty()) << "an ending's narration began";
}

TEST_F(CutsTest, AnAnswerTakesATapWhileItFadesIn) {
  OfferFinalChoice();
  // Goes straight to the answers without the narration before them.
  Choice().InitData(2);
  const CanvasGroup& answers = *Choice().EndYess.at(0)->node().GetInParents<CanvasGroup>();
  // Stops at the first frame with any opacity, so the tap comes near the start of the fade; the
  // next assertion makes sure of it.
  for (int frame = 0; frame < 600 && answers.Alpha() == 0; ++frame) Step();
  ASSERT_LT(answers.Alpha(), 0.5f);
  Tap(Choice().EndYess.at(0)->node());
  EXPECT_FALSE(Choice().node().ActiveInHierarchy());
  EXPECT_EQ(Cuts().midtakes, script::kInterlude15);
}

}  // namespace
}  // namespace dravok
