#include <functional>

#include "board/units/label_item.h"
#include "engine/app/screen.h"
#include "engine/backend/display.h"
#include "engine/render/material.h"
#include "framework/camera/camera_control.h"
#include "story/memory/memory_base_ui.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;

class MemoryTest : public StoryTest {
 protected:
  static MemoryBaseUI& Panel() { return *UnitUIManager::Instance()->memorybaseui; }
  testing::AssertionResult Switch() { return Play("press @Plates/*/Open @Switch/Change\nwait 1"); }
};

TEST_F(MemoryTest, SwitchingSwapsTheCardsThatDifferAndClosingDoesNot) {
  SetBoard(2, {201, 203});
  ASSERT_TRUE(Play("press @Shallow/Open @Switch/Close\nwait 1\nexpect memory 0\nexpect no text 深层记忆"));
  EXPECT_THAT(Cards(), ElementsAre(201, 203));
  ASSERT_TRUE(Switch());
  EXPECT_THAT(Cards(), ElementsAre(203, 206));
  ASSERT_TRUE(Switch());
  EXPECT_THAT(Cards(), ElementsAre(201, 203));
}

// Beside the open switch the other layer's plate only shows where the switch leads: a tap on it changes nothing, and
// the switch still does.
TEST_F(MemoryTest, TheOtherPlateBesideTheOpenSwitchTakesNoTap) {
  SetBoard(2, {201});
  ASSERT_TRUE(Play("press @Shallow/Open\nwait 1"));
  Tap(*Panel().deepMemoryItemObj);
  Wait(1);
  EXPECT_EQ(Game().memory, Memory::Shallow);
  EXPECT_THAT(Cards(), ElementsAre(201));
  ASSERT_TRUE(Play("press @Switch/Change\nwait 1\nexpect memory 1"));
  EXPECT_THAT(Cards(), ElementsAre(206));
}

// Outside chapters 5 and 8 a switch changes the cards alone: the board around them looks as it did.
TEST_F(MemoryTest, ElsewhereTheBoardAroundTheCardsKeepsItsLook) {
  Display display(Display::Kind::kOffscreen);
  const auto empty_board = [&display] {
    const glm::ivec2 pixel(screen::ToPixel({0, -300}));
    return display.Capture().at(pixel.x, pixel.y);
  };
  SetBoard(2, {201});
  const Pixel shallow = empty_board();
  ASSERT_TRUE(Switch());
  Wait(1);
  EXPECT_EQ(empty_board(), shallow);
}

TEST_F(MemoryTest, TheOpenedDoorOfChapter7StaysOpen) {
  SetBoard(7, {702});
  ASSERT_TRUE(Switch());
  EXPECT_THAT(Cards(), ElementsAre(704));
  PlayEvent(704);
  ASSERT_TRUE(Switch());
  EXPECT_THAT(Cards(), ElementsAre(702, 709, 710, 711));
  ASSERT_TRUE(Switch());
  EXPECT_THAT(Cards(), ElementsAre(706, 707, 708, 712));
}

TEST_F(MemoryTest, SettingTheLayerInMidSlideLeavesThePanelAtRestAndSwapsNothing) {
  SetBoard(2, {201});
  Panel().MemoryClick(Memory::Shallow);
  Step(5);
  Panel().SetMemory(Memory::Deep);
  ASSERT_TRUE(Play("wait 1\nexpect text 深层记忆\nexpect no text 浅层记忆 切换"));
  EXPECT_EQ(Panel().deepMemoryItemObj->LocalPosition(), MemoryBaseUI::kPlateRest);
  EXPECT_THAT(Cards(), ElementsAre(201));
}

// A tap on a plate or on the switch while the switch folds away leaves the panel with its plate, and the layer can
// still be switched, and switched back.
TEST_F(MemoryTest, TapsWhileTheSwitchFoldsAwayLeaveThePanelWhole) {
  SetBoard(2, {201});
  for (const auto& tap : std::vector<std::function<void()>>{
           [] { Panel().MemoryClick(Memory::Shallow); },
           [] { Panel().MemoryClick(Memory::Deep); },
           [] { Panel().ChangeMemory(); },
       }) {
    ASSERT_TRUE(Play("press @Shallow/Open\nwait 1\npress @Switch/Close\nwait 0.1"));
    tap();
    Wait(1);
    if (Game().memory == Memory::Shallow) {
      ASSERT_TRUE(Panel().switchItemObj->ActiveSelf() ? Play("press @Switch/Change\nwait 1") : Switch());
    }
    EXPECT_THAT(Cards(), ElementsAre(206));
    ASSERT_TRUE(Switch());
    EXPECT_THAT(Cards(), ElementsAre(201));
  }
}

// The reading is taken when the switch opens and when the plates come back, and stands as it was in between.
TEST_F(MemoryTest, TheReadingIsTakenWhenTheSwitchOpens) {
  SetBoard(2);
  ASSERT_TRUE(Play("press @Shallow/Open\nwait 1\nexpect text 0.3"));
  Game().San = 60;
  ASSERT_TRUE(Play("wait 1\nexpect text 0.3\nexpect no text 0.9"));
  ASSERT_TRUE(Play("press @Switch/Close\nwait 1\npress @Shallow/Open\nwait 1\nexpect text 0.9"));
}

// In chapter 5 every switch tints the board, also once the fragments are gone, and blurs the fragments still on it.
TEST_F(MemoryTest, Chapter5TintsAtEverySwitchAndBlursTheFragmentsOnTheBoard) {
  SetBoard(5);
  const auto& colors = CameraControl::Instance()->colors;
  for (const int id : {4010, 4011}) Story().currentlabellist.push_back(Board().CreatLabelItem(id));
  Wait(1);
  Board().DestroyLabelItem(4010);
  Wait(1);
  ASSERT_TRUE(Switch());
  Wait(3);
  EXPECT_EQ(screen::Background(), colors.at(0));
  const Graphic& fragment = *Story().currentlabellist.back()->MainText;
  ASSERT_TRUE(fragment.GetMaterial());
  EXPECT_GT(fragment.GetMaterial()->GetFloat("_PixelateSize"), 0);
  // A label that the pool hands out next comes out sharp.
  for (const int id : {4012, 4013}) EXPECT_FALSE(Board().CreatLabelItem(id)->MainText->GetMaterial()) << id;

  for (const int id : Labels()) Board().DestroyLabelItem(id);
  ASSERT_TRUE(Switch());
  Wait(1);
  EXPECT_EQ(screen::Background(), colors.at(2));
}

TEST_F(MemoryTest, TheReadingFollowsSanity) {
  SetBoard(2);
  for (const auto& [sanity, reading] : {std::pair{0.f, "0.3"}, {60.f, "0.9"}, {-30.f, "0.0"}, {-100.f, "-0.7"}}) {
    Game().San = sanity;
    Panel().RefreshReson();
    EXPECT_EQ(Panel().ReasonValText->GetText(), reading);
  }
}

}  // namespace
}  // namespace dravok
