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
