#include "board/puzzles/puzzle_test.h"
#include "board/units/label_item.h"
#include "board/windows/side_list_window.h"
#include "conversations/side/side_window_item.h"

namespace dravok {
namespace {

using SideLists = PuzzleTest;

// A thought turns label 203 into another. Of the windows that list their labels at the side, those of the thought card
// and the devices follow it; a letter keeps the label as it was listed. Only the devices show their labels larger.
TEST_F(SideLists, FollowAThoughtOnlyWhereTheWindowListensAndAreLargerOnlyOnTheDevices) {
  const struct {
    int card;
    Handle<ItemUIBase> UnitUIManager::*window;
    bool follows;
    Vec3 scale;
  } cases[] = {
      {206, &UnitUIManager::LetterItemUI, false, {1, 1, 1}},
      {210, &UnitUIManager::UDiscItemUI, true, {1.5f, 1.5f, 0}},
  };
  for (const auto& row : cases) {
    SetBoard(2, {row.card}, {203});
    ASSERT_TRUE(Play(fmt::format("link {} 203\nopen {}\nwait 1", row.card, row.card)));
    const auto window = ((*UnitUIManager::Instance()).*row.window).As<SideListWindow>();
    ASSERT_EQ(window->sidewinds.size(), 1u) << row.card;
    const std::string title = window->sidewinds[0]->LabelTitleText->GetText();
    const auto label = Board().FindLabelUnit(203).As<LabelItem>();
    for (int state = 1; state < 5 && label->ComingID() == 203; ++state) label->OnThinkRefresh(state);
    const int changed = label->ComingID();
    ASSERT_NE(changed, 203);
    Wait(1);
    const Handle<SideWindowItem> side = window->sidewinds[0];
    EXPECT_EQ(side->Id, row.follows ? changed : 203) << row.card;
    EXPECT_EQ(side->LabelTitleText->GetText() != title, row.follows) << row.card;
    EXPECT_EQ(side->node().Scale(), row.scale) << row.card;
    ASSERT_TRUE(Play("press @Frame/Close\nwait 1"));
  }
}

}  // namespace
}  // namespace dravok
