#include <functional>
#include <glm/common.hpp>
#include <string>
#include <utility>
#include <vector>

#include "board/drag_back_ground.h"
#include "board/registry/place_finder.h"
#include "board/units/drag.h"
#include "board_test.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using Linking = BoardTest;
using Dragging = BoardTest;

// How far the ends of the drawn bar are from the units that it links.
float Slack(const Line& line) {
  const Node& bar = *line.LineUnit;
  return Length(bar.LocalToWorld({0, 0}) - Vec2(line.itemB->node().WorldPosition())) +
         Length(bar.LocalToWorld({bar.Size().x, 0}) - Vec2(line.itemA->node().WorldPosition()));
}

TEST_F(Linking, OnlyACardAndALabelLinkAndOnlyOnce) {
  const auto card = Card(kLetter), other = Card(kPlain);
  const auto label = Label(201), second = Label(202);
  Link(other, card);
  EXPECT_TRUE(card->select && !other->select);
  board->CanelAllItemUnit();
  Link(label, second);
  EXPECT_TRUE(threads->lines.empty());

  Tap(card->node());
  Link(card, label);
  EXPECT_THAT(card->Getm_unitIds(), ElementsAre(202, 201));
  EXPECT_THAT(card->labelitems, ElementsAre(second, label));
  EXPECT_EQ(threads->lines.back()->itemB, Handle<ItemUnit>(card));

  Link(label, card);
  EXPECT_EQ(threads->lines.size(), 2u);
  EXPECT_EQ(Banner(), "重复连接");
  EXPECT_FALSE(board->LastItemUnit);
  Wait(1.2f);
  EXPECT_EQ(Banner(), "");
}

// A pin holds the thread just outside each unit that it links, and nowhere else, so that one passing under a card does
// not look tied to it.
TEST_F(Linking, AThreadIsPinnedJustOutsideTheUnitsThatItLinks) {
  const auto card = Card(kLetter, {-500, 200, 0});
  const auto label = Label(201, {500, -200, 0});
  const auto under = Card(kPlain, {0, 0, 0});
  Link(card, label);
  Wait(0.5f);
  const Line& line = *threads->lines.back();
  const auto gap = [](const Rect& face, Vec2 point) {
    const Vec2 out = glm::max(glm::max(face.min - point, point - face.max), Vec2(0));
    return Length(out);
  };
  const Handle<ItemUnit> ends[2] = {line.itemB, line.itemA};
  for (int end = 0; end < 2; ++end) {
    const Node& pin = line.pins[end]->node();
    ASSERT_TRUE(pin.ActiveInHierarchy()) << end;
    const Vec2 head = pin.WorldRect().Center();
    EXPECT_GT(gap(Face(ends[end]), head), 0) << end;
    EXPECT_LT(gap(Face(ends[end]), head), 20) << end;
    EXPECT_GT(gap(Face(under), head), 0) << end;
  }
}

TEST_F(Linking, ATapOnTheEmptyBoardPutsAwayOnlyAThreadsScissors) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto label = Label(201, {400, 0, 0}), other = Label(202, {0, -300, 0});
  const Vec2 empty{0, 250};
  Link(card, label);
  Wait(1);
  Tap(Lerp(Where(card), Where(label), 0.5f));
  ASSERT_TRUE(board->DelectObj->ActiveSelf());
  Tap(empty);
  EXPECT_FALSE(board->DelectObj->ActiveSelf() || threads->NowLine);

  Tap(card->node());
  Tap(empty);
  Tap(other->node());
  Wait(0.5f);
  EXPECT_THAT(card->Getm_unitIds(), ElementsAre(201, 202));
}

// As an event card does when its monologue ends, the registry may let go of a label that still looks selected. A card
// tapped then is selected alone, and the label's second tap drops it and selects the label afresh.
TEST_F(Linking, ALabelsSecondTapStartsTheSelectionAfresh) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto label = Label(201, {400, 0, 0});
  Tap(label->node());
  board->ChangeNowItemUnit(nullptr);
  Tap(card->node());
  Tap(label->node());
  Wait(0.5f);
  EXPECT_TRUE(threads->lines.empty());
  EXPECT_EQ(board->LastItemUnit, Handle<ItemUnit>(label));
}

TEST_F(Linking, ATwoLinkCardTakesAThirdButNoFourth) {
  const auto card = Card(kTwoLinks);
  for (const int id : {201, 202, 303, 305}) Link(card, Label(id));
  EXPECT_THAT(card->Getm_unitIds(), ElementsAre(201, 202, 303));
  EXPECT_TRUE(card->select);
}

TEST_F(Linking, ALineIsCutByItsButtonOrByTwoTaps) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto upper = Label(201, {400, 300, 0}), lower = Label(202, {400, -300, 0});
  Link(card, upper);
  Link(card, lower);
  const auto along = [&](Handle<ItemUnit> label) { return Lerp(Where(card), Where(label), 0.75f); };

  Tap(along(lower));
  Tap(along(upper));
  Tap(*board->DelectObj);
  EXPECT_THAT(card->labelitems, ElementsAre(lower));
  EXPECT_TRUE(upper->m_units.empty());

  Wait(1);
  Tap(along(lower));
  Tap(along(lower));
  Wait(1);
  EXPECT_TRUE(threads->lines.empty());
  EXPECT_EQ(card->StateText->GetText(), "未录入");
  EXPECT_FALSE(board->DelectObj->ActiveSelf());
}

// A thread's tap area runs its length and is 100 high in the threads' plane; where two areas lie over each other, the
// thread drawn over the other takes the tap, and the scissors stand in the middle of the thread that it selects.
TEST_F(Linking, ATapSelectsTheThreadWhoseAreaItFallsIn) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto level = Label(201, {400, 0, 0}), slanting = Label(202, {500, 60, 0});
  const Node& plane = threads->node();
  const auto at = [&](Vec2 local) { return plane.LocalToWorld(local); };
  Link(card, level);
  Wait(1);
  Tap(at({-100, 42}));
  ASSERT_EQ(threads->NowLine, threads->lines.front()) << "42 above a level thread is within its area";
  Tap(at({-100, 58}));
  EXPECT_FALSE(threads->NowLine) << "58 above it is not";

  Link(card, slanting);
  Wait(1);
  const Line& drawn_over = *threads->lines.back();
  Tap(at({-100, 4}));
  EXPECT_EQ(threads->NowLine, threads->lines.back()) << "the tap lies nearer the level thread, in both areas";
  EXPECT_FALSE(threads->lines.front()->selecting);
  Wait(0.1f);
  const Vec2 middle = Lerp(Vec2(drawn_over.Bitem->WorldPosition()), Vec2(drawn_over.Aitem->WorldPosition()), 0.5f);
  EXPECT_LT(Length(Vec2(board->DelectObj->WorldPosition()) - middle), 1);
}

// The selection outlasts a drag; the scissors lie under the units, so a drop on a card over them pushes the card.
TEST_F(Linking, ADragKeepsAThreadSelectedAndItsScissorsTakeNoDrop) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto label = Label(201, {400, 0, 0}), other = Label(202, {0, -300, 0});
  const auto under = Card(kPlain, {0, 300, 0});
  Link(card, label);
  Wait(1);
  Tap(Lerp(Where(card), Where(label), 0.5f));
  ASSERT_TRUE(board->DelectObj->ActiveSelf());
  under->node().SetWorldPosition(board->DelectObj->WorldPosition());
  const Vec3 was = under->node().LocalPosition();
  Drag(Where(other), Where(under));
  Wait(0.4f);
  EXPECT_TRUE(board->DelectObj->ActiveSelf());
  EXPECT_TRUE(threads->NowLine && threads->NowLine->selecting);
  EXPECT_GT(Length(under->node().LocalPosition() - was), 1) << "the card under the scissors is pushed";
}

TEST_F(Linking, AUnitThatLeavesTakesItsLinesAndItsSelectionAlong) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto label = Label(201, {400, 0, 0}), other = Label(202);
  Link(card, label);
  Tap(Vec2(200, 0));
  Tap(card->node());
  ASSERT_TRUE(threads->NowLine && card->select);

  board->DestroyClueItem(kLetter);
  Tap(other->node());
  EXPECT_TRUE(threads->lines.empty() && label->m_units.empty() && label->drag->m_line.empty());
  EXPECT_FALSE(threads->NowLine || board->DelectObj->ActiveSelf());
}

// A label keeps its own mark of its taps, which a link does not clear. One that leaves with it set lets go of the
// selection, whatever it is, and changes no look.
TEST_F(Linking, ALabelThatLeavesMarkedByItsTapsLetsGoOfTheSelection) {
  const auto card = Card(kLetter, {-400, 0, 0}), other = Card(304, {-400, 300, 0});
  const auto label = Label(201, {400, 0, 0}), second = Label(202, {400, 300, 0});
  Tap(label->node());
  Tap(card->node());
  ASSERT_EQ(threads->lines.size(), 1u);
  Tap(other->node());
  board->DestroyLabelItem(201);
  EXPECT_FALSE(board->LastItemUnit);
  EXPECT_TRUE(other->select);
  Tap(second->node());
  EXPECT_TRUE(other->m_units.empty());
  EXPECT_EQ(board->LastItemUnit, Handle<ItemUnit>(second));
}

TEST_F(Dragging, LinesStayAttachedThroughDragPanZoomAndReset) {
  const auto card = Card(kLetter);
  const auto label = Label(201);
  const Vec2 home = Where(card);
  Link(card, label);
  const Line& line = *threads->lines.at(0);

  Drag(home + Vec2(20, 0), {520, 100});
  EXPECT_LT(Length(Where(card) - Vec2(500, 100)), 1);
  EXPECT_LT(Slack(line), 0.1f);

  Drag({-800, -400}, {-600, -300});
  EXPECT_LT(Length(Where(card) - Vec2(700, 200)), 1);
  board->UnitItemParent->SetScale({1.4f, 1.4f, 0});
  label->node().SetLocalPosition(Vec2(-300, 0));
  Step();
  EXPECT_LT(Slack(line), 0.1f);

  board->UnitItemParent->SetScale(1.2f);
  board->ResetItemPostions();
  Wait(0.5f);
  EXPECT_LT(Length(Where(card) - home), 0.1f);
  EXPECT_LT(Slack(line), 0.1f);
}

// The planes that hold the cards, the labels and the threads may each move alone, and the thread follows every kind of
// move, while it is new and after a drag.
TEST_F(Dragging, LinesFollowWhatMovesThePlanesThatHoldThem) {
  const auto card = Card(kLetter, {-400, 0, 0});
  const auto label = Label(201, {400, 0, 0});
  Link(card, label);
  Wait(1);
  const Line& line = *threads->lines.at(0);
  Node& cards = *board->ClueItemParentTr;
  Node& labels = *board->LabelItemParentTr;
  Node& lines = threads->node();

  for (const bool dragged : {false, true}) {
    if (dragged) Drag(Where(label), Where(label) + Vec2(0, 150));
    const std::vector<std::pair<std::string, std::function<void()>>> moves{
        {"cards shifted", [&] { cards.SetAnchoredPosition(cards.AnchoredPosition() + Vec2(30, 40)); }},
        {"cards turned", [&] { cards.SetRotation(cards.Rotation() + 10); }},
        {"labels shrunk", [&] { labels.SetScale(labels.Scale() * 0.8f); }},
        {"labels narrowed", [&] { labels.Stretch({.left = dragged ? 0.f : 300.f}); }},
        {"lines shifted", [&] { lines.SetAnchoredPosition(lines.AnchoredPosition() + Vec2(-50, 20)); }},
    };
    for (const auto& [name, move] : moves) {
      move();
      Step();
      EXPECT_LT(Slack(line), 0.1f) << name << (dragged ? " after a drag" : "");
    }
  }
}

// The push is measured on the two rectangles as they are, whatever the scale at which the units are drawn.
TEST_F(Dragging, APushIsHalfTheMeanDiagonalAndRisesNoMoreThanHalfTheDroppedHeight) {
  const auto rect = [&](const char* name, Vec2 at) -> Handle<Node> {
    return Root().AddChild(name).SetSize({200, 100}).SetScale({1.5f, 1.5f, 1}).SetLocalPosition(at);
  };
  const struct {
    Vec2 below;
    bool measured;
    Vec3 push;
  } cases[] = {
      {{50, 0}, true, {111.8f, 0, 0}},       {{0, 0}, true, {0, 50, 0}},    {{0, 80}, true, {0, 50, 0}},
      {{-30, -40}, true, {-67.08f, -50, 0}}, {{50, 0}, false, {170, 0, 0}}, {{0, 50}, false, {0, 0, 0}},
  };
  for (const auto& row : cases) {
    const Handle<Node> dropped = rect("Dropped", {0, 0}), below = rect("Below", row.below);
    const Vec3 push = Drag::CalcBounceDestPos(row.measured ? dropped : nullptr, below);
    EXPECT_LT(Length(push - row.push), 0.01f) << row.below.x << "," << row.below.y << " " << row.measured;
    dropped->Destroy();
    below->Destroy();
  }
}

// What the player sees of a card is what the push measures. Half the mean diagonal of two faces leaves them
// overlapping, so the card dropped upon goes on to the free place nearest there: beside the dropped one, on its side.
TEST_F(Dragging, ADropPushesTheCardBelowJustClearOfTheDroppedOne) {
  const auto below = Card(kPlain, {100, 0, 0});
  const auto dropped = Card(kLetter, {-400, -250, 0});
  const Node& plane = *board->ClueItemParentTr;
  Drag(Where(dropped), plane.LocalToWorld({50, 0}));
  Wait(0.4f);
  const float widths = (below->SelectImg->node().Size().x + dropped->SelectImg->node().Size().x) / 2;
  const Vec3 pushed = below->node().LocalPosition() - dropped->node().LocalPosition();
  EXPECT_GE(pushed.x, widths + PlaceFinder::kGap);
  EXPECT_LT(pushed.x, widths + PlaceFinder::kGap + PlaceFinder::kStep) << "no further than the grid's next place";
  EXPECT_LT(std::abs(pushed.y), 0.5f);
}

TEST_F(Dragging, ADropPushesTheUnitBelowClear) {
  const auto dropped = Card(kLetter), below = Card(kPlain);
  for (const Vec2& miss : {Vec2(-50, 0), Vec2(0, 0)}) {
    Drag(Where(dropped), Where(below) + miss);
    Wait(0.4f);
    EXPECT_FALSE(dropped->SelectImg->node().WorldRect().Overlaps(below->SelectImg->node().WorldRect()));
  }
}

// A name dropped on a letter near the edge of the screen must leave the letter in reach.
TEST_F(Dragging, APushStopsShortOfTheEdgesAndTheButtons) {
  const Vec2 half = screen::CanvasSize() / 2.f;
  const Rect room{-half, half - Vec2(0, 130)};
  // Where the card lies, in the cards' plane, and where on it the label is dropped.
  const std::pair<Vec3, Vec2> drops[] = {{{620, 150, 0}, {-70, -10}}, {{-620, 150, 0}, {70, -10}}};
  for (const auto& [at, drop] : drops) {
    const auto card = Card(kPlain, at);
    const auto label = Label(201);
    Drag(Where(label), Where(card) + drop);
    Wait(0.4f);
    const Rect face = Face(card);
    EXPECT_TRUE(room.Contains(face.min) && room.Contains(face.max))
        << "from " << at.x << "," << at.y << " to " << face.min.x << "," << face.min.y << " " << face.max.x << ","
        << face.max.y;
    EXPECT_FALSE(face.Overlaps(Face(label)));
    board->DestroyClueItem(kPlain);
    board->DestroyLabelItem(201);
    Wait(0.6f);
  }
}

// A drop only pushes the unit below aside: it links nothing and says nothing, onto a card or onto a label.
TEST_F(Dragging, ADropLinksNothingAndSaysNothing) {
  const auto card = Card(kPlain, {-300, 0, 0});
  const auto label = Label(201, {300, 0, 0}), other = Label(202, {300, -250, 0});
  for (const Handle<ItemUnit>& below : {Handle<ItemUnit>(other), Handle<ItemUnit>(card)}) {
    const Vec3 was = below->node().LocalPosition();
    Drag(Where(label), Where(below));
    Wait(0.6f);
    EXPECT_GT(Length(below->node().LocalPosition() - was), 1) << below->ID;
    EXPECT_EQ(Banner(), "") << below->ID;
  }
  EXPECT_TRUE(threads->lines.empty());
}

// The card pushed aside must not end under the next one, where it could be neither read nor taken.
TEST_F(Dragging, APushedCardStopsClearOfTheCardBesideIt) {
  const auto pushed = Card(kPlain, {0, 150, 0});
  const auto beside = Card(kLetter, {0, 150, 0});
  beside->node().SetLocalPosition(Vec3(Face(pushed).Size().x * 1.05f, 150, 0));
  const auto label = Label(201);
  Drag(Where(label), Where(pushed) + Vec2(-70, -10));
  Wait(0.4f);
  EXPECT_FALSE(Face(pushed).Overlaps(Face(beside)));
  EXPECT_FALSE(Face(pushed).Overlaps(Face(label)));
}

TEST_F(Dragging, ALabelThatChangesUnderTheFingerCanBeTouchedAgain) {
  const auto label = Label(302);
  input::QueuePress(screen::ToPixel(Where(label)));
  input::QueueMove(screen::ToPixel({400, 0}));
  Step();
  board->RefreshLabelItem(302, 305);
  Wait(0.6f);
  input::QueueRelease(screen::ToPixel({400, 0}));
  Step();
  Tap(label->node());
  EXPECT_EQ(board->LastItemUnit, Handle<ItemUnit>(label));
}

}  // namespace
}  // namespace dravok
