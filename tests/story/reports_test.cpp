#include <fmt/format.h>

#include "board/banner/pop_ui.h"
#include "board/banner/unlock_prompt_item.h"
#include "board/lines/line.h"
#include "engine/app/screen.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "story/reports/report_answers.h"
#include "story/reports/report_label_item.h"
#include "story/reports/report_sign_item.h"
#include "story/reports/white_report_item_ui.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;

class ReportTest : public StoryTest {
 protected:
  explicit ReportTest(EngineOptions options = {}) : StoryTest(std::move(options)) {}

  static WhiteReportItemUI& Report() { return *UnitUIManager::Instance()->WhiteReporItemUI.As<WhiteReportItemUI>(); }
  static Vec2 PlaceOf(int label) { return Vec2(Board().FindLabelUnit(label)->node().WorldPosition()); }

  void Open(int report, int page = 0) {
    SetBoard(2);
    Report().page = page;
    UnitUIManager::Instance()->OpenWhiteReporItemUI(report);
    SkipPart();
  }

  void SkipPart() {
    Wait(0.4f);
    Tap(Report().SkipBtn->node());
    Wait(1);
  }

  void Answer(int answer) {
    Drag(PlaceOf(answer), PlaceOf(Report().nowmainitem->ID));
    SkipPart();
  }

  // The text stays on its sheet, and the labels off each other and 40 units and 40 pixels from the screen's edges.
  static void ExpectTidyPage() {
    const Text& text = *Report().ContentText;
    EXPECT_LE(text.InkRect().Size().y, text.node().Size().y);
    const Vec2 room = screen::CanvasSize() / 2.f - std::max(40.f, 40 / screen::PixelsPerUnit());
    std::vector<Rect> taken;
    for (const auto& [id, label] : Board().LabelItemsDic) {
      const Rect paper = label->SelectImg->node().WorldRect();
      EXPECT_LE(std::max(-paper.min.x, paper.max.x), room.x) << id;
      EXPECT_LE(std::max(-paper.min.y, paper.max.y), room.y) << id;
      for (const Rect& other : taken) EXPECT_FALSE(paper.Overlaps(other)) << id;
      taken.push_back(paper);
    }
  }

  // The open question, its sign and its answers stand where the report's table puts them.
  static void ExpectQuestionInPlace() {
    const WhiteReportItemUI& report = Report();
    const ReportPart part{report.ID, report.page, report.partindex};
    const auto row = std::ranges::find(ReportQuestions(), part, &ReportQuestion::after);
    ASSERT_NE(row, ReportQuestions().end());
    const auto expect_at = [](const Node& node, Vec2 place) {
      EXPECT_LT(Length(Vec2(node.LocalPosition()) - place), 0.01f) << node.name;
    };
    expect_at(report.signs.at(row->sign)->node(), row->sign_position);
    EXPECT_EQ(report.nowmainitem->ID, row->labels.front());
    expect_at(report.nowmainitem->node(), row->position);
    // A column 228 units to the question's side, its answers 65 apart.
    const float x = row->position.x + (row->side == ChooseDir::Right ? 228 : -228);
    const std::vector<std::vector<float>> rows{{0}, {65, -65}, {65, 0, -65}};
    ASSERT_EQ(report.nowChooseitems.size(), row->labels.size() - 1);
    for (std::size_t i = 0; i < report.nowChooseitems.size(); ++i) {
      EXPECT_EQ(report.nowChooseitems[i]->ID, row->labels.at(i + 1));
      expect_at(report.nowChooseitems[i]->node(),
                {x, row->position.y + rows.at(report.nowChooseitems.size() - 1).at(i)});
    }
  }
};

// A report, on a screen of so many pixels.
class EveryReportTest : public ReportTest, public testing::WithParamInterface<std::tuple<int, Vec2>> {
 protected:
  EveryReportTest() : ReportTest({.screen_size = std::get<1>(GetParam())}) {}
  static int Number() { return std::get<0>(GetParam()); }
};

TEST_P(EveryReportTest, AsksEachQuestionInItsPlaceOnTidyPagesAtTheLargestBoardSize) {
  SetBoard(2);
  Board().SetSize(3);
  ArchiveManager::NotSave = false;
  UnitUIManager::Instance()->OpenWhiteReporItemUI(Number());
  EXPECT_EQ(Game().b_white, Number() != 5);
  EXPECT_EQ(ArchiveManager::NotSave, Number() != 5);
  SkipPart();
  for (int turn = 0; turn < 30 && !Report().isend; ++turn) {
    SCOPED_TRACE(fmt::format("page {}, part {}", Report().page, Report().partindex));
    ExpectTidyPage();
    if (Report().nowChooseitems.empty()) {
      ASSERT_TRUE(Play("press 继续"));
      SkipPart();
    } else {
      ExpectQuestionInPlace();
      Answer(Report().nowChooseitems.front()->ID);
    }
  }
  ExpectTidyPage();
  EXPECT_TRUE(Play("press 结束调查\nexpect card 7"));
}

INSTANTIATE_TEST_SUITE_P(Reports, EveryReportTest,
                         testing::Combine(testing::Range(1, 6),
                                          testing::Values(Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1024, 768})));

TEST_F(ReportTest, BannersStandBesideTheSheetAndOffItsLabels) {
  Open(1);
  PopUI& board_banner = *Root().GetAllInChildren<PopUI>().at(0);
  const Node& banner = *board_banner.PopObj;
  const Node& unlock = UnitUIManager::Instance()->unlockPromptItem->node();
  const auto announce = [&] {
    board_banner.OpenPop(PopUI::PopType::New);
    UnitUIManager::Instance()->OpenUnlockPromptItemUI("2-2", true, false);
    Wait(0.6f);
  };
  announce();
  std::vector<Rect> taken{Report().node().Find("Sheet")->WorldRect()};
  for (const auto& [id, label] : Board().LabelItemsDic) taken.push_back(label->SelectImg->node().WorldRect());
  for (const Node* shown : {&banner, &unlock}) {
    SCOPED_TRACE(shown->name);
    const Rect plate = shown->WorldRect();
    EXPECT_GT(plate.min.x, -960);
    for (const Rect& other : taken) EXPECT_FALSE(plate.Overlaps(other));
    taken.push_back(plate);
  }

  // Over the board they hang from the middle of the top edge again.
  Report().node().SetActive(false);
  announce();
  EXPECT_NEAR(banner.WorldRect().Center().x, 0, 1);
  EXPECT_NEAR(unlock.WorldRect().Center().x, 0, 1);
}

// The player may hold the question far out while its answers come: they must still come onto the screen.
TEST_F(ReportTest, AnswersComeOnScreenWhereverTheQuestionIsHeld) {
  for (const float held_at : {900.f, -900.f}) {
    SCOPED_TRACE(held_at);
    SetBoard(2);
    UnitUIManager::Instance()->OpenWhiteReporItemUI(4);
    Wait(0.4f);
    Tap(Report().SkipBtn->node());
    Wait(0.1f);
    Report().nowmainitem->node().SetWorldPosition(Vec2(held_at, 0));
    Wait(1);
    ASSERT_FALSE(Report().nowChooseitems.empty());
    for (const Handle<ReportLabelItem>& answer : Report().nowChooseitems) {
      const Rect paper = answer->SelectImg->node().WorldRect();
      EXPECT_LE(std::max(-paper.min.x, paper.max.x), 960 - 40) << answer->ID;
    }
    Report().node().SetActive(false);
  }
}

TEST_F(ReportTest, AQuestionDroppedOnAnAnswerIsAnsweredByIt) {
  Open(1, 2);
  Answer(2018);
  Drag(PlaceOf(2019), PlaceOf(2021));
  SkipPart();
  EXPECT_EQ(Game().San, -10);
  EXPECT_THAT(Labels(), ElementsAre(2018, 2021));
  EXPECT_TRUE(Report().ContentText->GetText().ends_with(script::kRewrittenPages.at(2021).back()));
}

// A quick finger goes from one answer to the next without a frame over the paper between them: the drop chooses the
// answer that it ends on.
TEST_F(ReportTest, TheAnswerUnderTheFingerIsTheOneChosen) {
  Open(1);
  const Vec2 question = PlaceOf(2001), first = PlaceOf(2002), second = PlaceOf(2003);
  std::vector<Vec2> path;
  for (int i = 0; i <= 8; ++i) path.push_back(Lerp(question, first, i / 8.f));
  path.insert(path.end(), {second, second});
  DragAlong(path);
  Wait(1);
  EXPECT_THAT(Labels(), ElementsAre(2003));
}

TEST_F(ReportTest, AnotherOwnerOfTheDiaryEndsItsPage) {
  Open(1, 1);
  ASSERT_TRUE(Play("move label:2010 label:2008\nwait 1"));
  EXPECT_THAT(Labels(), ElementsAre(2010));
  EXPECT_TRUE(Play("press 继续\nexpect label 2017"));
}

// Dropped straight onto another, an answer pushes it up by half of its own rectangle's height.
// The sheet is no board: the answer below goes half the mean diagonal of the two away from the dropped one, no further
// up or down than half its height, even where that leaves the two overlapping.
TEST_F(ReportTest, AnAnswerDroppedOnAnotherPushesItAside) {
  Open(1);
  const Node& below = Board().FindLabelUnit(2003)->node();
  const Vec3 was = below.LocalPosition();
  Drag(PlaceOf(2002), PlaceOf(2003) + Vec2(0, 4));
  Wait(0.5f);
  EXPECT_THAT(Labels(), ElementsAre(2001, 2002, 2003));
  const Node& dropped = Board().FindLabelUnit(2002)->node();
  const Vec3 apart = was - dropped.LocalPosition();
  ASSERT_LT(Length(apart), dropped.Size().y / 2) << "the drop should land on the answer";
  const float reach = (Length(dropped.Size()) + Length(below.Size())) / 4;
  const Vec3 push = apart / Length(apart) * reach;
  const Vec3 expected{push.x, std::clamp(push.y, -dropped.Size().y / 2, dropped.Size().y / 2), 0};
  EXPECT_LT(Length(below.LocalPosition() - dropped.LocalPosition() - expected), 0.5f);
}

TEST_F(ReportTest, TheNextReportStartsAfresh) {
  Open(1, 3);
  Answer(2016);
  ASSERT_TRUE(Play("press 结束调查\nwait 2"));
  UnitUIManager::Instance()->OpenWhiteReporItemUI(3);
  SkipPart();
  EXPECT_EQ(Report().ContentText->GetText(), script::kReport3[0][0]);
  Answer(4002);
  EXPECT_EQ(Report().NextText->GetText(), "继续");
}

TEST_F(ReportTest, AnswersFollowABranchOnlyFromItsEarlierNode) {
  SetBoard(2);
  GameLineManager& timeline = *GameLineManager::Instance();
  ApplyReportAnswer(3032);
  EXPECT_FALSE(timeline.ExitGameLine(2, 42));
  EXPECT_TRUE(timeline.ExitGameLine(1000, 302));
  timeline.OpenGameLine(2, 22);
  for (const int answer : {2022, 3032, 4014}) ApplyReportAnswer(answer);
  EXPECT_TRUE(timeline.ExitGameLine(2, 52));
  EXPECT_EQ(Game().San, -50);
}

}  // namespace
}  // namespace dravok
