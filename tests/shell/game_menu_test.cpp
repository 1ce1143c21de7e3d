/*
 * Drives the menu inside a chapter through the real interface: the settings for volume and board
 * size, the hint button with its question, and the loading dialogue. Most tests enter chapter 2
 * first, then press controls by script and look at the nodes or at stored values. Waits matter
 * throughout, because panels fade and a control may not be ready or gone at once.
 */
#include <gmock/gmock.h>

#include "board/registry/unit_item_manager.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/app/prefs.h"
#include "engine/app/resources.h"
#include "shell/dialog/pop_window_ui.h"
#include "shell/game_menu/load_ui.h"
#include "shell/game_menu/set_ui.h"
#include "shell/host/game_base.h"
#include "shell/services/achievement_manager.h"
#include "shell/state/game_manager.h"
#include "story/guide/guide_manager.h"
#include "story/guide/tip_ui.h"
#include "support/game_test.h"

namespace dravok {
namespace {

class GameMenu : public GameTest {
 protected:
  void EnterChapter2() {
    GameManager::Instance()->EnterChapter(2);
    // A failed ASSERT here ends only this helper, not the test that called it.
    ASSERT_TRUE(Play("expect card 201\nread-on"));
  }

  static float BoardScale() { return UnitItemManager::Instance()->UnitItemParent->Scale().x; }
};

TEST_F(GameMenu, VolumeAndSizeAreStillSetInTheNextProcess) {
  EnterChapter2();
  ASSERT_TRUE(Play("press 设置 特大"));
  EXPECT_FLOAT_EQ(BoardScale(), 1.4f);
  const Rect slider = Root().GetAllInChildren<SetUI>().at(0)->Musicslider->node().WorldRect();
  // The tap lands at 45.6 percent and the text must say 45%, so the share is cut, not rounded to
  // 46.
  Tap({Lerp(slider.min.x, slider.max.x, 0.456f), slider.Center().y});
  ASSERT_TRUE(Play("expect text 45%"));

  Relaunch();
  EnterChapter2();
  EXPECT_FLOAT_EQ(BoardScale(), 1.4f);
  // The second number belongs to the volume that was not touched.
  EXPECT_TRUE(Play("press 设置\nexpect text 45% 100%"));
}

TEST_F(GameMenu, AStoredSizeThatDoesNotExistCountsAsNone) {
  // Stored before the chapter is entered, so the bad value is there when the board is set up. The
  // mark must then fall on Size1.
  prefs::SetInt(GameManager::SIZEKEY, 4);
  EnterChapter2();
  EXPECT_TRUE(Play("press 设置"));
  EXPECT_TRUE(Root().Find("Menus/Settings/Panel/Sizes/Size1/Mark")->ActiveSelf());
}

TEST_F(GameMenu, TheHintAsksOnlyOnceInAStage) {
  EnterChapter2();
  // The second press has to open the hint itself: its close button is there and the question is
  // not.
  EXPECT_TRUE(Play(R"(
      press @GameMenu/Hint 确定 @Menus/*Close @GameMenu/Hint
      expect control @Menus/*Close
      expect no text 点击确定播放广告查看提示)"));
}

// Chapter 1 has the guide's pages in place of hints; the opening before it counts as another chapter.
TEST_F(GameMenu, TheHintButtonShowsTheGuidesPageOnlyInChapter1) {
  struct Case {
    int chapter;
    int guide_step;
    int page;  // Shown, or -1 for none.
    bool asks;
  };
  EnterChapter2();
  const TipUI& hints = *UnitUIManager::Instance()->Tipui;
  for (const Case& at : {Case{1, 2, -1, false}, Case{1, 7, 1, false}, Case{1, 12, 3, false}, Case{0, 12, -1, true},
                         Case{2, 12, -1, true}}) {
    // Chapter and step are set directly, so that one visit to the game serves all the cases.
    GameBase::Instance()->Part = at.chapter;
    GuideManager::Instance()->Step = at.guide_step;
    ASSERT_TRUE(Play("press @GameMenu/Hint\nwait 1"));
    for (int page = 0; page < std::ssize(hints.Guides); ++page) {
      // Checks each page, so exactly one may show, and none where the page is -1. A page can keep
      // its own active flag under a hidden parent, hence the look at GuideObj too.
      EXPECT_EQ(hints.GuideObj->ActiveInHierarchy() && hints.Guides[page]->ActiveSelf(), page == at.page)
          << at.chapter << " " << at.guide_step << " " << page;
    }
    EXPECT_EQ(UnitUIManager::Instance()->popWindowUI->node().ActiveInHierarchy(), at.asks) << at.chapter;
    if (at.asks) {
      // Closes the question, so that the next case starts from a clear screen.
      ASSERT_TRUE(Play("expect text 点击确定播放广告查看提示\npress 取消\nwait 1"));
    }
    if (at.page >= 0) {
      ASSERT_TRUE(Play("press @Menus/*Close\nwait 1"));
    }
  }
}

// Asked again while the last question fades out, the dialog answers only the new one.
TEST_F(GameMenu, AQuestionAskedAgainDuringTheFadeIsAnsweredOnce) {
  EnterChapter2();
  ASSERT_TRUE(Play("press @GameMenu/Hint 取消\nwait 0.1\npress @GameMenu/Hint\nwait 0.5\npress 确定\nwait 1"));
  // Stays -1 if no record is found. A count of 2 would mean that the first question had been
  // answered as well.
  int steps = -1;
  AchievementManager::GetUserAchievementData([&steps](const AchievementList& list) {
    for (const AchievementRecord& record : list) {
      if (record.display_id == std::to_string(achievement::kAskedForHints)) steps = record.reached_steps;
    }
  });
  EXPECT_EQ(steps, 1);
}

TEST_F(GameMenu, TheLoadingDialogueLetsGoOnlyAfterItsWait) {
  const Handle<LoadUI> dialogue = resources::Instantiate("System/UI/LoadUI")->Get<LoadUI>();
  dialogue->OpenLoad(99);
  EXPECT_TRUE(Logged("LoadCfg has no row"));
  // The row that was not found must leave the dialogue fit for use.
  dialogue->OpenLoad(2);
  EXPECT_THAT(dialogue->ContentTx->GetText(), testing::StartsWith("记忆分两层。\n"));

  Wait(3);
  // Comes three seconds in, too early to count. The dialogue is still there 2.5 seconds later,
  // when its sign asks for the tap.
  Tap(Vec2(0, 0));
  Wait(2.5f);
  EXPECT_TRUE(dialogue->node().ActiveSelf());
  EXPECT_EQ(dialogue->loadsignTx->GetText(), " next");
  Tap(Vec2(0, 0));
  Wait(1);
  EXPECT_FALSE(dialogue->node().ActiveSelf());
  // The sign is put back as the dialogue closes, ready for its next opening.
  EXPECT_EQ(dialogue->loadsignTx->GetText(), "loading...");
}

}  // namespace
}  // namespace dravok
