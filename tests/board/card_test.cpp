#include "board/tasks/task_manager.h"
#include "board_test.h"
#include "engine/core/log.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using Cards = BoardTest;

TEST_F(Cards, TheLongestSatisfiedTaskWinsAndThenTheLast) {
  SetTasks("1|10|301|0|1|\n2|10|301&302|0|1|\n3|10|301&s2|0|1|\n4|10|0|0|1|\n5|10|301&302|0|2|\n6|3|301&302|0|1|");
  const auto card = Card(kPlain);
  const struct {
    int link, think, task;
  } steps[] = {{0, 0, 4}, {301, 0, 4}, {0, 2, 4}, {302, 0, 2}, {0, 2, 3}, {303, 1, 2}};
  for (const auto& step : steps) {
    if (step.link) Link(card, Label(step.link));
    GameManager::Instance()->Think = step.think;
    EXPECT_EQ(TaskManager::Instance()->GetTask(card)->ID, step.task);
  }
}

TEST_F(Cards, TheBadgeFollowsLinksTasksAndCompletion) {
  SetTasks("1|206|201|900|1|\n2|206|201&202|901|1|");
  const auto card = Card(kLetter);
  const auto badge = [&] {
    Wait(0.5f);
    return card->StateText->GetText();
  };
  EXPECT_EQ(badge(), "未录入");
  Link(card, Label(201));
  EXPECT_EQ(badge(), "已录入");
  card->SetComplete();
  Link(card, Label(202));
  EXPECT_EQ(badge(), "更 新");
  EXPECT_EQ(card->task->ID, 2);
  Tap(card->node());
  EXPECT_EQ(badge(), "已完成");
}

// A switch of memory layers turns 702 into 704 and back. Each switch says "更 新", whatever the links now lead to,
// and "已完成" when the card that it becomes is complete.
TEST_F(Cards, ASwitchOfLayersSaysUpdatedUnlessTheNewCardIsComplete) {
  SetTasks("1|704|0|900|1|\n2|704|201|901|1|\n3|702|201|902|1|");
  const auto card = Card(702);
  const struct {
    int to;
    int happened;   // An event that has run before the switch.
    bool link;      // Label 201 is linked before the switch.
    bool complete;  // The card as it stands is completed before the switch.
    const char* badge;
  } switches[] = {
      {704, 0, false, false, "更 新"},   {702, 0, false, false, "更 新"}, {704, 900, false, false, "更 新"},
      {702, 902, true, false, "更 新"},  {704, 0, false, true, "更 新"},  {702, 0, false, false, "已完成"},
      {704, 901, false, false, "更 新"},
  };
  for (const auto& step : switches) {
    if (step.happened) GameEvent::Instance()->AlreadyCompleteEvent.push_back(step.happened);
    if (step.link) Link(card, Label(201));
    if (step.complete) card->SetComplete();
    board->RefreshClueItem(card->ID, step.to);
    Wait(0.5f);
    EXPECT_EQ(card->StateText->GetText(), step.badge) << "as " << step.to;
  }
}

TEST_F(Cards, ACardKeepsNothingOfTheOneThatItWas) {
  SetTasks("1|206|201|900|1|\n2|10|201|901|1|");
  const auto card = Card(kLetter);
  Link(card, Label(201));
  card->SetComplete();
  board->RefreshClueItem(kLetter, kPlain);
  EXPECT_EQ(card->task->ID, 2);
  EXPECT_EQ(card->SignText->GetText(), "");

  card->SetComplete();
  board->DestroyAllClueItem();
  Wait(1);
  ASSERT_EQ(Card(3), card);
  EXPECT_TRUE(!card->task && card->labelitems.empty());
  EXPECT_EQ(card->StateText->GetText() + card->SignText->GetText(), "未录入");
  EXPECT_EQ(Card(kLetter)->SignText->GetText(), "Complete");
}

TEST_F(Cards, AFirstReadingPaysOnceHoweverOftenItIsTapped) {
  GameEvent::Instance()->AlreadyCompleteEvent.clear();
  for (const auto& card : {Card(14), Card(1)}) {
    for (int tap = 0; tap < 40; ++tap) {
      Tap(card->node());
      Wait(0.1f);
    }
    Wait(3);
    board->CanelAllItemUnit();
  }
  EXPECT_THAT(Ids(board->LabelItemsDic), ElementsAre(301, 302));
  EXPECT_THAT(Ids(board->ClueItemsDic), ElementsAre(1, 2, 3, 14));
  EXPECT_THAT(GameEvent::Instance()->AlreadyCompleteEvent, ElementsAre(10000));
  EXPECT_EQ(UnitsOnBoard(), 6);
}

// The end of a first reading lets go of the selection and changes no look: a card tapped during the reading still
// looks selected, and the next label starts a selection of its own.
TEST_F(Cards, TheEndOfAFirstReadingLetsGoOfTheSelectionAsItLooks) {
  GameEvent::Instance()->AlreadyCompleteEvent.clear();
  const auto read = Card(14), other = Card(kLetter);
  Tap(read->node());
  Tap(other->node());
  ASSERT_EQ(board->LastItemUnit, Handle<ItemUnit>(other));
  Wait(3);
  EXPECT_FALSE(board->LastItemUnit);
  EXPECT_TRUE(other->select);
  const Handle<ItemUnit> label = board->FindLabelUnit(301);
  ASSERT_TRUE(label);
  Wait(1);
  Tap(label->node());
  EXPECT_TRUE(threads->lines.empty());
  EXPECT_EQ(board->LastItemUnit, label);
}

// Every check of a card's task says, as an error, how many links it found; the last link's removal says it once more.
TEST_F(Cards, ATaskCheckLogsTheLinksAsAnError) {
  std::vector<std::string> errors;
  SetLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::kError) errors.emplace_back(line);
  });
  const auto card = Card(kLetter);
  Link(card, Label(201));
  Tap(Lerp(Where(card), Where(board->FindLabelUnit(201)), 0.5f));
  Tap(*board->DelectObj);
  SetLogSink(nullptr);
  EXPECT_THAT(errors, ElementsAre(" >>>当前连接数位null >>>1", " >>>当前连接数位null >>>0", " >>>当前连接数位null"));
}

}  // namespace
}  // namespace dravok
