/*
 * Plays chapter five from its start, dropping its labels one by one on card 7, and checks that the
 * chapter lasts until the final one is taken.
 */
#include "board/registry/unit_item_manager.h"
#include "shell/state/game_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

using StoneDrop = GameTest;

TEST_F(StoneDrop, InChapterFiveTheStoneTakesLabelsUntilTheLastEndsTheChapter) {
  Wait(1);
  GameManager::Instance()->EnterChapter(5);
  ASSERT_TRUE(Play("expect label 4020\nread-on\nmove label:4010 by 60 40\nexpect label 4010"));
  // Walks a copy, since each move takes a label off the board.
  for (const auto& entry : UnitItemManager::Units(UnitItemManager::Instance()->LabelItemsDic)) {
    const std::string id = std::to_string(entry.first);
    ASSERT_TRUE(Play("expect chapter 5\nmove label:" + id + " card:7\nexpect no label " + id));
  }
  EXPECT_TRUE(Play("expect chapter 6"));
}

}  // namespace
}  // namespace dravok
