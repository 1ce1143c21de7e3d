#include <gmock/gmock.h>

#include "board/registry/unit_item_manager.h"
#include "engine/app/prefs.h"
#include "engine/app/resources.h"
#include "shell/game_menu/load_ui.h"
#include "shell/game_menu/set_ui.h"
#include "shell/state/game_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

class GameMenu : public GameTest {
 protected:
  void EnterChapter2() {
    GameManager::Instance()->EnterChapter(2);
    ASSERT_TRUE(Play("expect card 201\nread-on"));
  }

  static float BoardScale() { return UnitItemManager::Instance()->UnitItemParent->Scale().x; }
};

TEST_F(GameMenu, VolumeAndSizeAreStillSetInTheNextProcess) {
  EnterChapter2();
  ASSERT_TRUE(Play("press 设置 特大"));
  EXPECT_FLOAT_EQ(BoardScale(), 1.4f);
  const Rect slider = Root().GetAllInChildren<SetUI>().at(0)->Musicslider->node().WorldRect();
  Tap({Lerp(slider.min.x, slider.max.x, 0.456f), slider.Center().y});
  ASSERT_TRUE(Play("expect text 45%"));

  Relaunch();
  EnterChapter2();
  EXPECT_FLOAT_EQ(BoardScale(), 1.4f);
  EXPECT_TRUE(Play("press 设置\nexpect text 45% 100%"));
}

TEST_F(GameMenu, AStoredSizeThatDoesNotExistCountsAsNone) {
  prefs::SetInt(GameManager::SIZEKEY, 4);
  EnterChapter2();
  EXPECT_TRUE(Play("press 设置"));
  EXPECT_TRUE(Root().Find("Menus/Settings/Panel/Sizes/Size1/Mark")->ActiveSelf());
}

TEST_F(GameMenu, TheHintAsksOnlyOnceInAStage) {
  EnterChapter2();
  EXPECT_TRUE(Play(R"(
      press @GameMenu/Hint 确定 @Menus/*Close @GameMenu/Hint
      expect control @Menus/*Close
      expect no text 点击确定播放广告查看提示)"));
}

TEST_F(GameMenu, TheLoadingDialogueLetsGoOnlyAfterItsWait) {
  const Handle<LoadUI> dialogue = resources::Instantiate("System/UI/LoadUI")->Get<LoadUI>();
  dialogue->OpenLoad(99);
  EXPECT_TRUE(Logged("LoadCfg has no row"));
  dialogue->OpenLoad(2);
  EXPECT_THAT(dialogue->ContentTx->GetText(), testing::StartsWith("记忆分两层。\n"));

  Wait(3);
  Tap(Vec2(0, 0));
  Wait(2.5f);
  EXPECT_TRUE(dialogue->node().ActiveSelf());
  EXPECT_EQ(dialogue->loadsignTx->GetText(), " next");
  Tap(Vec2(0, 0));
  Wait(1);
  EXPECT_FALSE(dialogue->node().ActiveSelf());
  EXPECT_EQ(dialogue->loadsignTx->GetText(), "loading...");
}

}  // namespace
}  // namespace dravok
