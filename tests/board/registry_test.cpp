#include <random>

#include "board_test.h"
#include "scenes/kit/kit.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Registry = BoardTest;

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

TEST_F(Registry, ASlotIsTakenWhileCoveredOrUntilItsUnitHasFaded) {
  board->ClueBorns.resize(3);
  EXPECT_EQ(Card(1, board->ClueBorns[0]->LocalPosition())->AcquireBorn, ItemUnit::kNoSlot);
  EXPECT_EQ(Card(2)->AcquireBorn, 1);

  board->DestroyClueItem(2);
  EXPECT_EQ(board->CreatClueItem(2)->AcquireBorn, 2);
  // With no slot left, the one that is being vacated is better than a pile.
  EXPECT_EQ(Card(3)->AcquireBorn, 1);
  EXPECT_EQ(Card(kPlain)->AcquireBorn, 0);
  EXPECT_THAT(board->AlreadyClueBorns, ElementsAre(2, 1, 0));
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
