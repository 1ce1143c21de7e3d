/*
 * Walks through the main menu as a player would: starting a game, the timeline, achievements, the
 * community links and the stone. Most tests press controls by script, wait for the fades, and then
 * look at nodes or counters. State that the menu reads as it loads, such as the archive or the
 * achievement service, is put in place first and the scene is loaded again. The stone depends on
 * chance, so its tests reload the menu until the wanted case turns up, up to a limit.
 */
#include <gmock/gmock.h>

#include "engine/core/changes.h"
#include "shell/archive/archive_manager.h"
#include "shell/fake_services.h"
#include "shell/menu/dravok_item.h"
#include "shell/menu/init_game_base.h"
#include "shell/menu/main_ui.h"
#include "shell/menu/main_ui_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "shell/state/scene_index.h"
#include "shell/timeline/time_ui_label_item.h"
#include "support/game_test.h"

namespace dravok {
namespace {

class Menu : public GameTest {
 protected:
  // Collects the names of the timeline nodes that are not locked. Their order follows the scene,
  // so callers compare without order.
  std::vector<std::string> LitNodes() {
    std::vector<std::string> names;
    for (const auto& item : Root().GetAllInChildren<TimeUILabelItem>()) {
      if (!item->Lock) names.push_back(item->node().name);
    }
    return names;
  }
};

TEST_F(Menu, ANewGameAsksFirstAndThereIsNothingToContinue) {
  EXPECT_TRUE(Play(R"(
      press 开始游戏
      expect control 新游戏 返回
      expect no text 继续游戏
      press 新游戏 取消 返回
      expect control 开始游戏 时间线 成就 加入群聊
      press 开始游戏 新游戏 确定
      expect scene game)"));
}

TEST_F(Menu, TheTimelineLightsWhatWasReachedAndLoadsItsChapter) {
  Step(2);
  GameManager::Instance()->SetMaxPart(3);
  // Only {2, 31} and {100, 10} have a node to light. That gives the 1 of 17 events and 1 of 10
  // endings expected below.
  GameLineManager::Instance()->AllGameLineList = {{2, 31}, {2, 20}, {1000, 101}, {100, 10}};
  ArchiveManager::SaveToJosnFormGameData();
  // The timeline must come from the file just saved, not from what is in memory.
  Relaunch();

  // Neither the report's result nor a node that the map does not show is an event, and the ending lights only its own
  // node.
  ASSERT_TRUE(Play("press 时间线\nexpect text 1/17 1/10\nwait 2"));
  // Throws away the redraws asked for so far, so that the next call tells only of the three steps
  // between.
  changes::TakeRedraw();
  Step(3);
  EXPECT_FALSE(changes::TakeRedraw()) << "the connectors keep a still screen awake";
  // The three chapters come from the highest part reached, 3, and the other two from the list of
  // lines.
  EXPECT_THAT(LitNodes(), testing::UnorderedElementsAre("Chapter1", "Chapter2", "Chapter3", "Branch2-31", "Ending10"));
  // A locked node keeps its title, in the locked colour.
  for (const auto& item : Root().GetAllInChildren<TimeUILabelItem>()) {
    EXPECT_TRUE(item->MainText->node().ActiveInHierarchy()) << item->node().name;
    // The first colour is for a locked node, the second for a lit one.
    EXPECT_EQ(item->MainText->GetColor(), item->UnlockColors.at(item->Lock ? 0 : 1)) << item->node().name;
  }
  EXPECT_TRUE(Play("expect text 转身下塔 复核背包\nexpect no text \"? ? ?\""));
  // Chapter 4 lies beyond the part reached, so its press must not even ask.
  EXPECT_TRUE(Play(R"(
      press @Chapter4
      wait 1
      expect no text 载入章节
      press @Chapter3 确定
      expect chapter 3)"));
}

TEST_F(Menu, GoingBackInTheMiddleOfASwitchEndsOnTheStartScreen) {
  const Handle<MainUIManager> screens = MainUIManager::Instance();
  // Each delay breaks into the switch at a different moment, as a fade left running could hide the
  // start screen afterwards.
  for (const float delay : {0.1f, 0.45f, 0.7f}) {
    screens->ChangeUI(ItemUIType::TimeLine);
    Wait(delay);
    screens->ChangeUI(ItemUIType::StartGame);
    Wait(2);
    EXPECT_FALSE(screens->TimeLineCanvas->node().ActiveSelf()) << delay;
    EXPECT_TRUE(screens->StartGameCanvas->node().ActiveSelf()) << delay;
    // The screen must be fully opaque, not merely active with its fade stopped half way.
    EXPECT_EQ(screens->StartGameCanvas->Alpha(), 1) << delay;
  }
}

TEST_F(Menu, JoiningEarnsAnAchievementAndAsksForTheLinkAtEachTap) {
  int opened = 0;
  // Counts the requests instead of opening a browser.
  Engine::Current().link_opener = [&opened](const std::string&) { ++opened; };
  EXPECT_TRUE(Play(R"(
      press @Entries/Join @VideoSite 返回
      press 成就
      expect text "已完成: 1/14")"));
  EXPECT_EQ(opened, 2);
}

TEST_F(Menu, TheAchievementsScreenCountsWhatTheStoreSaysAndItsButtonOpensTheStoresPage) {
  Calls calls;
  // Installed before the scene loads, so that the new menu asks the fake for its lists.
  FakeAchievements& store = Install<FakeAchievements>(PlatformServices::Instance()->achievements, calls);
  store.all = {{"1001", "破碎现实", "看到结局一"}, {"2001", "石头", "见过另一块石头"}, {"3001", "全貌", "走完时间线"}};
  // 3001 is in this list too, but with 0 as its last value it does not count, which gives 1 of 3.
  store.reached = {{"1001", "破碎现实", "看到结局一", 1, 1}, {"3001", "全貌", "走完时间线", 1, 0}};
  scenes::Load(kMenuScene);
  Step(3);
  ASSERT_TRUE(Play("press 成就\nwait 1\nexpect text \"已完成: 1/3\" \" #  石头\"\npress 在商店中查看"));
  // The list holds nothing else, so filling the screen reported no progress to the store.
  EXPECT_THAT(calls, testing::ElementsAre("page"));
}

TEST_F(Menu, TheLinkPanelThatTheTipOpensStaysUntilTheWayBackFromAScreen) {
  const CanvasGroup& panel = *Root().GetAllInChildren<MainUI>().at(0)->JoinItemsCanvas;
  ASSERT_TRUE(Play("wait 5\n press 卡住了？来群里聊聊\n wait 1"));
  ASSERT_TRUE(panel.node().ActiveSelf());
  EXPECT_TRUE(Play("expect no control @Community/*/Close"));
  // The first way back only closes the choice of games, so the panel stays. The achievements are a
  // full screen, and leaving that one closes it.
  ASSERT_TRUE(Play("press 开始游戏 返回\n press 成就\n wait 1"));
  EXPECT_TRUE(panel.node().ActiveSelf());
  EXPECT_TRUE(Play("expect control 返回\n expect no control 玩家群聊")) << "the screen lies over the panel";
  ASSERT_TRUE(Play("press 返回\n wait 1"));
  EXPECT_FALSE(panel.node().ActiveSelf());
}

TEST_F(Menu, AnEntryAnswersATapAsWhatItIsBecoming) {
  const MainUI& menu = *Root().GetAllInChildren<MainUI>().at(0);
  // Starts the change of the entries. With just one step after it, the second tap arrives while
  // they are still moving.
  Tap(menu.Items[0]->node());
  Step();
  // The timeline entry has only begun to move to the third slot as the new game entry.
  Tap(menu.Items[1]->node());
  EXPECT_TRUE(Play("expect text 是否开启新游戏"));
}

TEST_F(Menu, TheStoneIsPlainAtFirstAndTheMenuWorksWithoutIt) {
  EXPECT_FALSE(GameManager::Instance()->haveach);
  // The roll is random, so the menu is loaded until it leaves the stone out. The limit keeps a
  // roll that never does from looping for ever.
  for (int visit = 0; visit < 200 && !GameManager::Instance()->isNobox; ++visit) {
    scenes::Load(kMenuScene);
    Step(3);
  }
  ASSERT_TRUE(GameManager::Instance()->isNobox);
  EXPECT_TRUE(Play(R"(
      wait 2.5
      press 成就
      expect text "已完成: 1/14"
      press 返回 开始游戏
      expect control 新游戏)"));
  EXPECT_FALSE(MainUIManager::Instance()->StartGameCanvas->node().ActiveSelf());
}

TEST_F(Menu, APlainStoneLeavesWhatAnEarlierRollGaveTheGame) {
  const auto rolled = [] { return std::pair(GameManager::Instance()->haveach, GameManager::Instance()->isNobox); };
  bool plain_after_a_box = false;
  for (int visit = 0; visit < 400 && !plain_after_a_box; ++visit) {
    const auto before = rolled();
    scenes::Load(kMenuScene);
    Step(3);
    const DravokItem& stone = *Root().GetAllInChildren<InitGameBase>().at(0)->DravokObj;
    // A hidden stone or one with a material is not the plain case, and may change the flags.
    if (!stone.node().ActiveSelf() || stone.image->GetMaterial()) continue;
    EXPECT_EQ(rolled(), before) << visit;
    // A plain stone after a visit with isNobox set is the telling case: had the flags been false
    // already, clearing them by mistake would not show.
    plain_after_a_box = before.second;
  }
  EXPECT_TRUE(plain_after_a_box);
}

}  // namespace
}  // namespace dravok
