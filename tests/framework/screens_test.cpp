/*
 * Opens screens through a UIManager whose resources are plain templates, then checks order,
 * visibility and lifetime through handles that turn false once a screen is destroyed. Open
 * registers a template under the manager's path and has OpenUI build the screen from it, so layer,
 * type and depth are the fixture's own. Animations and destruction take effect as frames pass, so
 * the tests move time on with Wait or Step before they look. What the manager reports is read back
 * from the log that the fixture keeps.
 */
#include "engine/app/resources.h"
#include "engine/time/clock.h"
#include "framework/framework_test.h"
#include "framework/screens/screen_parts.h"
#include "framework/screens/ui_manager.h"

namespace dravok {
namespace {

class ScreenTest : public FrameworkTest {
 protected:
  ScreenTest() {
    resources::RegisterTemplate(UIManager::UI_ROOT, [](Node& node) { node.Stretch(); });
    resources::RegisterTemplate(UIManager::MODEL_BACKGROUND,
                                [](Node& node) { node.Add<UIModelBG>().image = node.Add<Image>(); });
    resources::RegisterTemplate(UIManager::TIP_UI,
                                [](Node& node) { node.Add<TipMessageUI>().msgTxt = node.Add<Text>(); });
    SetUpManager<UIManager>();
  }

  // The template must be registered before OpenUI, which looks the name up under UI_AB_NAME; a
  // name without one fails to open. The frame's canvas order of 5 and the depth of 10 are what the
  // expected orders and z positions below are worked out from.
  Handle<UIBase> Open(const std::string& name, UIType type = UIType::TypeNormal,
                      UIStackIndex layer = UIStackIndex::StackNormal) {
    resources::RegisterTemplate(UIManager::UI_AB_NAME + name, [=](Node& node) {
      node.AddChild("Frame").SetCanvasOrder(5);
      UIBase& ui = node.Add<FileUI>();
      ui.UIType = type;
      ui.UIStack = layer;
      ui.zDeep = 10;
    });
    return screens_.OpenUI(name);
  }

  UIManager& screens_ = *UIManager::Instance();
};

TEST_F(ScreenTest, OpeningAgainBringsAScreenToTheTopOfItsLayer) {
  const auto a = Open("A"), b = Open("B"), c = Open("C");
  // In this layer the first screen gets 2000 and each place above it adds 20, so the third gets
  // 2000 + 2 * 20 = 2040.
  EXPECT_EQ(c->SortingOrder(), 2040);
  EXPECT_EQ(Open("A"), a);
  EXPECT_EQ((std::array{b->SortingOrder(), c->SortingOrder(), a->SortingOrder()}), (std::array{2000, 2020, 2040}));
  // The frame keeps its distance of 5 to the screen: 2040 + 5.
  EXPECT_EQ(a->Frame()->CanvasOrder(), 2045);
  // The screen is at place 2 with a zDeep of 10, which gives -(2 * 10).
  EXPECT_EQ(a->node().LocalPosition().z, -20);

  EXPECT_FALSE(screens_.OpenUI("Absent"));
  EXPECT_TRUE(Logged("开启ui失败System/UI/Absent"));
}

// Only the screens from the place that changed are numbered again: one below keeps an order of its own.
TEST_F(ScreenTest, ALayerIsNumberedAgainFromThePlaceThatChanged) {
  const auto x = Open("X"), b = Open("B"), c = Open("C");
  // An order that numbering would not give marks the lowest screen: renumbered, it would read 2000
  // again.
  x->SetSortingOrder(1990);
  // B leaves place 1 for the top, so numbering starts at place 1: C takes 2020 and B takes 2040.
  Open("B");
  EXPECT_EQ((std::array{x->SortingOrder(), c->SortingOrder(), b->SortingOrder()}), (std::array{1990, 2020, 2040}));
  // C sat at place 1, so B above it moves down from 2040 to 2020 while X is still untouched.
  screens_.DestroyUI("C");
  EXPECT_EQ((std::array{x->SortingOrder(), b->SortingOrder()}), (std::array{1990, 2020}));
}

// A screen's canvases are those shown within it when it is first ordered; they keep their distance to it.
TEST_F(ScreenTest, AScreenOrdersTheCanvasesThatItShowedAtItsFirstOrdering) {
  Node& node = Root().AddChild("Screen");
  Node& shown = node.AddChild("Frame").SetCanvasOrder(5);
  Node& hidden = node.AddChild("Hidden").SetCanvasOrder(5).SetActive(false);
  UIBase& ui = node.Add<FileUI>();
  // The first ordering collects the active canvases and their distances. The frame becomes 1040 +
  // 5, while the inactive node is left at its own 5.
  ui.SetSortingOrder(1040);
  EXPECT_EQ((std::array{*node.CanvasOrder(), *shown.CanvasOrder(), *hidden.CanvasOrder()}),
            (std::array{1040, 1045, 5}));
  hidden.SetActive(true);
  Node& later = node.AddChild("Later").SetCanvasOrder(3);
  // The collection is not made again: the node shown since and the one added since keep 5 and 3,
  // and the frame follows to 1060 + 5.
  ui.SetSortingOrder(1060);
  EXPECT_EQ((std::array{*shown.CanvasOrder(), *hidden.CanvasOrder(), *later.CanvasOrder()}), (std::array{1065, 5, 3}));
}

TEST_F(ScreenTest, ASecondCloseDuringTheFadeStartsItAgain) {
  const auto screen = Open("A");
  int closed = 0;
  screen->CloseAction = [&] { ++closed; };
  Wait(0.3f);
  screen->Close();
  Wait(0.1f);
  // The second close comes 0.1 s into the fade. 0.25 s after the first close the screen is still
  // active, and at 0.35 s it is hidden, so the time runs from the second close and CloseAction is
  // called once for both.
  screen->Close();
  Wait(0.15f);
  EXPECT_TRUE(screen->node().ActiveSelf());
  EXPECT_EQ(closed, 0);
  Wait(0.1f);
  EXPECT_FALSE(screen->node().ActiveSelf());
  EXPECT_EQ(closed, 1);
}

// Opened again while it fades out, a screen stays: the close that was under way neither hides it nor calls it closed.
TEST_F(ScreenTest, AScreenOpenedDuringItsCloseStaysOpen) {
  const auto screen = Open("A");
  int closed = 0;
  screen->CloseAction = [&] { ++closed; };
  Wait(0.3f);
  screen->Close();
  Wait(0.1f);
  screens_.OpenUI("A");
  // Longer than a whole fade, so a close that was still running would have hidden the screen and
  // raised the count by now.
  Wait(0.5f);
  EXPECT_TRUE(screen->node().ActiveSelf());
  EXPECT_FLOAT_EQ(screen->frameCanvasGroup().Alpha(), 1);
  EXPECT_EQ(closed, 0);
}

TEST_F(ScreenTest, AFullScreenHidesThoseBelowUntilItIsDestroyed) {
  const auto below = Open("A");
  const auto full = Open("F", UIType::TypeFullScreen);
  EXPECT_FALSE(below->node().ActiveSelf());
  screens_.DestroyUI("F");
  Step();
  EXPECT_FALSE(full);
  EXPECT_TRUE(below->node().ActiveSelf());
}

// Destroy goes by the class name and not by the name that a screen was opened under. Both screens
// here are FileUI, so destroying "A" removes the one opened as "FileUI".
TEST_F(ScreenTest, AScreenDestroysTheOneRegisteredUnderItsClassName) {
  const auto other = Open("A");
  const auto registered = Open("FileUI");
  // Cleared so that the check for the "does not exist" message covers this Destroy alone.
  log_.clear();
  other->Destroy();
  Step();
  EXPECT_TRUE(other);
  EXPECT_FALSE(registered);
  EXPECT_FALSE(Logged("当前界面不存在"));

  // The name "FileUI" is no longer registered, so this call finds nothing: the screen it was
  // called on lives on and the message is logged.
  other->Destroy();
  Step();
  EXPECT_TRUE(other);
  EXPECT_TRUE(Logged("当前界面不存在"));
}

TEST_F(ScreenTest, OnlyOneKindOfModalClosesFromItsBackdrop) {
  for (const UIType type : {UIType::TypeModelStay, UIType::TypeModel}) {
    const auto modal = Open("Modal", type);
    int closed = 0;
    modal->CloseAction = [&] { ++closed; };
    Wait(0.5f);
    Tap({800, 400});
    // The second tap comes while the first may still be fading the modal out; it must not lead to
    // a second CloseAction.
    Tap({800, 400});
    Wait(0.5f);
    EXPECT_EQ(modal->node().ActiveSelf(), type == UIType::TypeModelStay);
    screens_.CloseAllUI();
    // The count is 1 for both kinds: CloseAllUI closes the one that stayed, and adds no second
    // call for the one that its backdrop had closed.
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(ScreenTest, CachingSparesTheSystemLayerAndYieldsToNewerScreens) {
  const auto kept = Open("A"), replaced = Open("B"), system = Open("S", UIType::TypeNormal, UIStackIndex::StackSystem);
  // Caching hides a screen and takes its name out of the registry, so CheckUI denies "A" though
  // the object still exists.
  screens_.CacheAllUI();
  EXPECT_FALSE(kept->node().ActiveSelf() || screens_.CheckUI("A"));
  EXPECT_TRUE(system->node().ActiveSelf() && screens_.CheckUI("S"));

  const auto newer = Open("B");
  // "B" was opened anew in the meantime. The cached screen of that name is destroyed and the newer
  // one keeps the name, while "A" comes back as the same object.
  screens_.RecoverAllUI();
  Step();
  EXPECT_TRUE(kept->node().ActiveSelf());
  EXPECT_FALSE(replaced);
  EXPECT_EQ(screens_.GetUI("B"), newer);
}

// A name is taken until the registry lets it go, even once its screen is gone.
TEST_F(ScreenTest, ANameStaysTakenAfterItsScreenIsGone) {
  // Builds a screen straight into the scene, without a template, for OpenUINoInstance to register
  // under a name that the caller picks.
  const auto scene_screen = [&](const char* name) -> UIBase& {
    Node& node = Root().AddChild(name);
    node.AddChild("Frame");
    return node.Add<FileUI>();
  };
  UIBase& gone = scene_screen("Letter");
  screens_.OpenUINoInstance("LetterUI", gone);
  // Destroying the node directly goes past the manager, which is why the entry for the name
  // remains.
  gone.node().Destroy();
  Step();
  EXPECT_TRUE(screens_.CheckUI("LetterUI"));
  EXPECT_THROW(screens_.OpenUINoInstance("LetterUI", scene_screen("Again")), std::logic_error);
}

TEST_F(ScreenTest, AToastLastsItsTimeInSlowMotionToo) {
  // At a tenth of normal speed the 1.6 s waited below are only 0.16 s of scaled time, so a toast
  // that counted scaled time would still be there at the end.
  clock::SetTimeScale(0.1f);
  const auto toast = UIManager::ShowTip("已保存");
  Wait(1.4f);
  EXPECT_TRUE(toast);
  Wait(0.2f);
  EXPECT_FALSE(toast);
}

}  // namespace
}  // namespace dravok
