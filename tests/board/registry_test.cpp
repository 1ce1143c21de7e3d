#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <random>
#include <tuple>

#include "board/units/clue_key_item.h"
#include "board/units/clue_schedule_item.h"
#include "board_test.h"
#include "engine/app/screen.h"
#include "scenes/kit/kit.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/memory/memory_base_ui.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Registry = BoardTest;

// With the badge of a card or the "new" mark of a label.
Rect Covered(Handle<ItemUnit> unit) {
  Rect face = unit->SelectImg->node().WorldRect();
  const auto card = unit.As<ClueItem>();
  const auto label = unit.As<LabelItem>();
  const Rect mark = (card ? card->Stateobj : label->NewObj)->WorldRect();
  return {glm::min(face.min, mark.min), glm::max(face.max, mark.max)};
}

bool Crosses(const Line& thread, const Rect& area) {
  const Vec2 from(thread.Aitem->WorldPosition()), to(thread.Bitem->WorldPosition());
  for (int step = 0; step <= 400; ++step) {
    if (area.Contains(Lerp(from, to, step / 400.f))) return true;
  }
  return false;
}

// The units and threads that `unit` lies on, as "card 10" or "thread 3"; empty when it lies clear.
std::vector<std::string> Clashes(const UnitItemManager& board, const LineUnitManager& threads, Handle<ItemUnit> unit) {
  std::vector<std::string> clashes;
  for (const Handle<Node>& parent : {board.ClueItemParentTr, board.LabelItemParentTr}) {
    for (const Handle<ItemUnit>& other : parent->GetAllInChildren<ItemUnit>()) {
      if (other == unit || other->Leaving() || !Covered(other).Overlaps(Covered(unit))) continue;
      clashes.push_back(fmt::format("{} {}", parent == board.ClueItemParentTr ? "card" : "label", other->ID));
    }
  }
  for (std::size_t i = 0; i < threads.lines.size(); ++i) {
    if (Crosses(*threads.lines[i], unit->SelectImg->node().WorldRect())) clashes.push_back(fmt::format("thread {}", i));
  }
  // Below the menu's buttons, on the screen.
  const Vec2 half = screen::CanvasSize() / 2.f;
  const Rect face = Covered(unit);
  if (!Rect{-half, half - Vec2(0, 130)}.Contains(face.min) || !Rect{-half, half - Vec2(0, 130)}.Contains(face.max)) {
    clashes.push_back("the edge");
  }
  return clashes;
}

TEST_F(Registry, TheFullestBoardLiesApartOnScreenAndBelowTheButtons) {
  std::vector<Rect> faces;
  const auto keep = [&](UnitItemManager::Units& units, Handle<ItemUnit> unit) {
    // Under keys of their own, since they share a row.
    units.erase(unit->ID);
    units[1000 + static_cast<int>(faces.size())] = unit;
    Rect face = unit->SelectImg->node().WorldRect();
    face.max.y += 26;  // The badge, or the "new" mark.
    faces.push_back(face);
  };
  for (int i = 0; i < 14; ++i) keep(board->ClueItemsDic, board->CreatClueItem(kPlain));
  for (int i = 0; i < 22; ++i) keep(board->LabelItemsDic, board->CreatLabelItem(302));

  const Rect room{{-950, -540}, {950, 440}};
  for (std::size_t i = 0; i < faces.size(); ++i) {
    EXPECT_TRUE(room.Contains(faces[i].min) && room.Contains(faces[i].max)) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(faces[i].Overlaps(faces[j])) << i << " and " << j;
  }
}

// On every screen that the routes are played on.
class Placement : public BoardTest, public testing::WithParamInterface<Vec2> {
 protected:
  Placement() : BoardTest({.screen_size = GetParam()}) {}

  // Lists the unit under a key of its own, since several share an id.
  template <class T>
  Handle<T> Keep(UnitItemManager::Units& units, Handle<T> unit) {
    units.erase(unit->ID);
    units[1000 + kept_++] = unit;
    return unit;
  }

 private:
  int kept_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         testing::Values(Vec2(1920, 1080), Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(Placement, ANewUnitLiesOnNoUnitAndNoThread) {
  // Threads from the first cards to labels near the bottom corners cross the middle, where labels are laid first.
  const Vec3 corners[] = {{-560, -330, 0}, {560, -330, 0}, {-300, -360, 0}, {330, -300, 0}};
  for (const Vec3& corner : corners) {
    const auto card = Keep(board->ClueItemsDic, board->CreatClueItem(kPlain));
    threads->CreatLineUnit(Keep(board->LabelItemsDic, board->CreatLabelItem(201, corner)), card);
  }
  Wait(1);
  for (int i = 0; i < 12; ++i) {
    const auto label = Keep(board->LabelItemsDic, board->CreatLabelItem(i % 2 ? 201 : 302));
    EXPECT_THAT(Clashes(*board, *threads, label), IsEmpty()) << "label " << i;
  }
  for (int i = 0; i < 4; ++i) {
    const auto card = Keep(board->ClueItemsDic, board->CreatClueItem(kPlain));
    EXPECT_THAT(Clashes(*board, *threads, card), IsEmpty()) << "card " << i;
  }
}

// The layer menu unfolds over the board's top left corner, where a card would lose its tag under it.
TEST_P(Placement, NewUnitsLieClearOfTheUnfoldedLayerMenu) {
  const std::vector<Rect> menu = ui->memorybaseui->Unfolded();
  for (int i = 0; i < 24; ++i) {
    const Handle<ItemUnit> unit = i < 8 ? Handle<ItemUnit>(Keep(board->ClueItemsDic, board->CreatClueItem(kPlain)))
                                        : Keep(board->LabelItemsDic, board->CreatLabelItem(302));
    for (const Rect& part : menu) EXPECT_FALSE(Covered(unit).Overlaps(part)) << "unit " << i;
  }
}

TEST_P(Placement, NewLabelsReachEveryEdgeOfTheScreenBeforeTheyPileUp) {
  Rect reached{Vec2(1e6f), Vec2(-1e6f)};
  int laid = 0;
  for (; laid < 150; ++laid) {
    const auto label = Keep(board->LabelItemsDic, board->CreatLabelItem(302));
    if (!Clashes(*board, *threads, label).empty()) break;
    const Rect face = Covered(label);
    reached = {glm::min(reached.min, face.min), glm::max(reached.max, face.max)};
  }
  const Vec2 half = screen::CanvasSize() / 2.f;
  EXPECT_GT(laid, 30);
  EXPECT_LT(reached.min.x, -half.x * 0.85f);
  EXPECT_GT(reached.max.x, half.x * 0.85f);
  EXPECT_LT(reached.min.y, -half.y * 0.85f) << "the bottom";
}

// Each board size on each screen. The board opens at the usual size, whatever the player chooses later.
class BoardSizes : public BoardTest, public testing::WithParamInterface<std::tuple<Vec2, int>> {
 protected:
  BoardSizes() : BoardTest({.screen_size = std::get<0>(GetParam())}) {}

  static float Size() { return GameManager::UnitSizeVal.at(std::get<1>(GetParam())); }

  // Lays `cards` cards and `labels` labels where the registry chooses, each under a key of its own.
  std::vector<Handle<ItemUnit>> Deal(int cards, int labels) {
    std::vector<Handle<ItemUnit>> dealt;
    for (int i = 0; i < cards + labels; ++i) {
      auto& units = i < cards ? board->ClueItemsDic : board->LabelItemsDic;
      const Handle<ItemUnit> unit =
          i < cards ? Handle<ItemUnit>(board->CreatClueItem(kPlain)) : board->CreatLabelItem(302);
      units.erase(unit->ID);
      units[1000 + kept_++] = unit;
      dealt.push_back(unit);
    }
    return dealt;
  }

  // Whether the unit, its badge or its "new" mark stands off the screen or under the buttons.
  static bool OffTheScreen(Handle<ItemUnit> unit) {
    const Vec2 half = screen::CanvasSize() / 2.f;
    const Rect room{-half, half - Vec2(0, 130)};
    const Rect face = Covered(unit);
    return !room.Contains(face.min) || !room.Contains(face.max);
  }

 private:
  int kept_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Screens, BoardSizes,
                         testing::Combine(testing::Values(Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1024, 768)),
                                          testing::Range(0, 4)),
                         [](const auto& info) {
                           const Vec2 screen = std::get<0>(info.param);
                           return fmt::format("{}x{}_size{}", screen.x, screen.y, std::get<1>(info.param));
                         });

// Cards and labels laid at the usual size near the edges stand partly beyond them once the board has grown.
TEST_P(BoardSizes, AResetBringsEveryUnitWhollyOntoTheScreen) {
  const std::vector<Handle<ItemUnit>> dealt = Deal(12, 24);
  board->UnitItemParent->SetScale(Size());
  board->ResetItemPostions();
  Wait(1);
  for (std::size_t i = 0; i < dealt.size(); ++i) EXPECT_FALSE(OffTheScreen(dealt[i])) << "unit " << i;
}

TEST_P(BoardSizes, WhatIsDealtOrPushedLiesWhollyOnTheScreen) {
  board->UnitItemParent->SetScale(Size());
  const std::vector<Handle<ItemUnit>> dealt = Deal(12, 24);
  for (std::size_t i = 0; i < dealt.size(); ++i) EXPECT_FALSE(OffTheScreen(dealt[i])) << "unit " << i;
  Wait(1);
  // A label dropped on the inner half of the cards furthest left and right pushes each towards its edge.
  const auto by_x = [](Handle<ItemUnit> one, Handle<ItemUnit> other) { return Where(one).x < Where(other).x; };
  const auto cards = std::vector(dealt.begin(), dealt.begin() + 12);
  for (const Handle<ItemUnit>& card : {std::ranges::min(cards, by_x), std::ranges::max(cards, by_x)}) {
    const float inward = Where(card).x < 0 ? 1 : -1;
    Drag(Where(dealt.back()), Where(card) + Vec2(inward * 70, -10));
    Wait(0.5f);
    EXPECT_FALSE(OffTheScreen(card)) << "pushed from " << Where(card).x;
  }
}

// The outer slots of a small board lie off the screen of a larger one: a reset must still bring every unit into sight,
// or one out there could never be touched again.
TEST_P(Placement, AResetShowsEveryUnitAfterTheBoardHasGrown) {
  for (int i = 0; i < 40; ++i) Keep(board->LabelItemsDic, board->CreatLabelItem(302));
  for (int i = 0; i < 10; ++i) Keep(board->ClueItemsDic, board->CreatClueItem(kPlain));
  board->UnitItemParent->SetScale(GameManager::UnitSizeVal.back());
  board->ResetItemPostions();
  Wait(1);
  const Vec2 half = screen::CanvasSize() / 2.f;
  const Rect screen{-half, half};
  for (const auto& units : {board->LabelItemsDic, board->ClueItemsDic}) {
    for (const auto& [key, unit] : units) {
      const Vec2 at(unit->node().WorldPosition());
      EXPECT_TRUE(screen.Contains(at)) << "unit " << key << " at " << at.x << "," << at.y;
    }
  }
}

TEST_F(Registry, ASlotIsTakenWhileCoveredOrUntilItsUnitHasFaded) {
  board->ClueBorns.resize(3);
  EXPECT_EQ(Card(1, board->ClueBorns[0]->LocalPosition())->AcquireBorn, ItemUnit::kNoSlot);
  EXPECT_EQ(Card(2)->AcquireBorn, 1);

  board->DestroyClueItem(2);
  EXPECT_EQ(board->CreatClueItem(2)->AcquireBorn, 2);
  // With no slot left, a free place off the slots is better than a pile.
  const auto third = Card(3);
  EXPECT_EQ(third->AcquireBorn, ItemUnit::kNoSlot);
  for (const int id : {1, 2}) EXPECT_FALSE(Face(third).Overlaps(Face(board->FindClueUnit(id)))) << id;
  EXPECT_EQ(Card(kPlain)->AcquireBorn, 1);
  EXPECT_THAT(board->AlreadyClueBorns, ElementsAre(2, 1));
}

// A recycle starts once, for every kind: a unit that is leaving is passed over by whatever lays or counts units.
TEST_F(Registry, EveryKindOfUnitLeavesOnceRecycled) {
  const std::pair<std::string, Handle<ItemUnit>> units[] = {
      {"card", Card(kPlain)},
      {"label", Label(201)},
      {"key card", board->CreatClueKeyItem(900, "C338", "", kFreeSlot)},
      {"progress card", board->CreatClueScheduleItem(kFreeSlot)},
  };
  for (const auto& [kind, unit] : units) {
    ASSERT_FALSE(unit->Leaving()) << kind;
    unit->Recycle();
    EXPECT_TRUE(unit->Leaving()) << kind;
  }
}

TEST_F(Registry, ClearingSparesWhatIsNamedAndLeavesNothingElse) {
  for (const int id : {1, 2, 3}) board->CreatClueItem(id);
  for (const int id : {201, 202, 302}) board->CreatLabelItem(id);
  threads->GatherToItem(board->LabelItemsDic, board->FindClueUnit(2));
  board->RefreshLabelItem(302, 305);
  Step();

  board->DestroyAllClueItem(2);
  board->DestroyAllLabelItem({202});
  Wait(1);
  EXPECT_THAT(Ids(board->ClueItemsDic), ElementsAre(2));
  EXPECT_THAT(Ids(board->LabelItemsDic), ElementsAre(202));
  EXPECT_EQ(UnitsOnBoard(), 2);
  EXPECT_EQ(threads->lines.size(), 1u);

  board->DestroyAllItem();
  board->DestroyAllClueItem();
  Wait(1);
  EXPECT_EQ(UnitsOnBoard(), 0);
  EXPECT_TRUE(threads->lines.empty() && board->AlreadyClueBorns.empty() && board->AlreadyLabelBorns.empty());
}

// The threads come in the order in which the labels came, a label that came after one had gone in the place of the
// one that went, and the last thread is drawn over the others.
TEST_F(Registry, GatheredThreadsComeInTheOrderInWhichTheLabelsCame) {
  const auto card = Card(kPlain);
  for (const int id : {302, 201, 202}) Label(id);
  board->DestroyLabelItem(201);
  Label(305);
  threads->GatherToItem(board->LabelItemsDic, card);
  Wait(1);

  std::vector<int> drawn;
  for (const Handle<Node>& child : threads->node().Children()) {
    if (const auto thread = child->Get<Line>(); thread && child->ActiveSelf()) drawn.push_back(thread->itemA->ID);
  }
  EXPECT_THAT(drawn, ElementsAre(302, 305, 202));
}

TEST_F(Registry, LabelsMergeAndAreSwallowed) {
  const auto left = Label(201, {0, 100, 0}), right = Label(202, {200, 100, 0});
  board->CreatLabelItemHaveAm(303, left, right);
  Wait(1);
  ASSERT_THAT(Ids(board->LabelItemsDic), ElementsAre(303));
  EXPECT_EQ(board->FindLabelUnit(303)->node().LocalPosition(), Vec3(100, 100, 0));

  Label(305);
  board->MoveToTargetAndDestory(ItemUnitType::Label, board->LabelItemsDic, Card(kPlain));
  Wait(2);
  EXPECT_THAT(board->LabelItemsDic, IsEmpty());

  bool done = false;
  board->MoveToTargetAndDestory(Label(201), board->FindClueUnit(kPlain), [&] { done = true; });
  Wait(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(UnitsOnBoard(), 0);
}

TEST_F(Registry, AMergedLabelLandsBetweenItsHalvesUnlessThatIsTaken) {
  // A card stands where the two meet, and a thread runs through.
  const auto card = Card(kPlain, {100, 100, 0});
  Link(Card(3, {100, 320, 0}), Label(305, {100, -120, 0}));
  board->CreatLabelItemHaveAm(303, Label(201, {-120, 100, 0}), Label(202, {320, 100, 0}));
  Wait(1);
  const Handle<ItemUnit> merged = board->FindLabelUnit(303);
  ASSERT_TRUE(merged);
  EXPECT_THAT(Clashes(*board, *threads, merged), IsEmpty());
  EXPECT_LT(Length(Vec2(merged->node().LocalPosition()) - Vec2(100, 100)), 200) << "near where they met";
}

TEST_F(Registry, ChangingIdsNeverLeavesAStray) {
  const auto first = Label(201), second = Label(202);
  board->RefreshLabelItem(201, 202);
  board->RefreshLabelItem(202, 201);
  Wait(0.3f);
  EXPECT_EQ(board->FindLabelUnit(202), Handle<ItemUnit>(first));
  EXPECT_EQ(board->FindLabelUnit(201), Handle<ItemUnit>(second));
  EXPECT_EQ(Banner(), "线索刷新");

  board->RefreshLabelItem(201, 202);
  Card(1);
  Card(3);
  board->RefreshClueItem(1, 3);
  Wait(1);
  EXPECT_THAT(Ids(board->LabelItemsDic), ElementsAre(202));
  EXPECT_THAT(Ids(board->ClueItemsDic), ElementsAre(3));
  EXPECT_EQ(UnitsOnBoard(), 2);
}

TEST_F(Registry, AThoughtTurnsALabelUntilItIsUnlinked) {
  GameManager::Instance()->Think = 2;
  const auto label = Label(302);
  Link(Card(kThought), label);
  EXPECT_THAT(Ids(board->LabelItemsDic), ElementsAre(305));
  EXPECT_FALSE(board->GiveLabel(302));

  label->OnThinkRefresh(1);
  label->OnThinkRefresh(3);
  Wait(0.5f);
  EXPECT_EQ(label->content, "思索");

  threads->DeletLineUnit(threads->lines.at(0));
  Wait(0.5f);
  EXPECT_THAT(Ids(board->LabelItemsDic), ElementsAre(302));
}

TEST_F(Registry, TheBooksStayRightUnderInputFasterThanTheAnimations) {
  std::mt19937 random(7);
  const auto any = [&](std::vector<int> ids) { return ids[random() % ids.size()]; };
  const auto card = [&] { return any({3, kPlain, kThought, kLetter, kTwoLinks}); };
  const auto label = [&] { return any({201, 202, 302, 303, 305, 306}); };
  const auto somewhere = [&] {
    const auto units = board->UnitItemParent->GetAllInChildren<ItemUnit>();
    if (units.empty()) return Vec2(0, 0);
    // On a unit, or between two, where their line may be.
    return Lerp(Where(units[random() % units.size()]), Where(units[random() % units.size()]), random() % 4 ? 0 : 0.5f);
  };
  const std::vector<Action> moves{
      [&] { board->GiveClue(card()); },
      [&] { board->GiveLabel(label()); },
      [&] { board->GiveLabel(label()); },
      [&] { board->DestroyClueItem(card()); },
      [&] { board->DestroyLabelItem(label()); },
      [&] { board->RefreshClueItem(card(), card()); },
      [&] { board->RefreshLabelItem(label(), label()); },
      [&] { board->ResetItemPostions(); },
      [&] {
        GameManager::Instance()->Think = any({0, 2, 3});
      },
      [&] { Drag(somewhere(), somewhere()); },
  };
  // Only the letter window is in this scene.
  ui->ThinkItemUI = kit::AddOverlay(Root(), "Thought").node().Add<ItemUIBase>();

  for (int move = 1; move <= 3000; ++move) {
    random() % 3 ? Tap(somewhere()) : moves[random() % moves.size()]();
    if (random() % 2) {
      letter->Close();
      ui->ThinkItemUI->Close();
    }
    if (move % 100 != 0) continue;
    Wait(1.5f);
    ASSERT_EQ(UnitsOnBoard(), std::ssize(board->ClueItemsDic) + std::ssize(board->LabelItemsDic)) << move;
    std::size_t ends = 0;
    for (const auto& unit : board->UnitItemParent->GetAllInChildren<ItemUnit>()) {
      ends += unit->m_units.size();
      ASSERT_EQ(unit->node().Get<CanvasGroup>()->Alpha(), 1) << move;
    }
    ASSERT_EQ(ends, 2 * threads->lines.size()) << move;
  }
}

}  // namespace
}  // namespace dravok
