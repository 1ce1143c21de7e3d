/*
 * Checks one debugging key: with DebugMode off, C still replaces label 2 on the board with label
 * 3, and label 2 does not stay behind.
 */
#include "board/registry/unit_item_manager.h"
#include "shell/state/game_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

using Host = GameTest;

TEST_F(Host, TheKeyCTurnsLabel2IntoLabel3InPlay) {
  ASSERT_FALSE(GameManager::Instance()->DebugMode);
  GameManager::Instance()->EnterChapter(2);
  ASSERT_TRUE(Play("expect chapter 2"));
  UnitItemManager::Instance()->CreatLabelItem(2);
  EXPECT_TRUE(Play("expect label 2\nkey C\nexpect label 3\nexpect no label 2"));
}

}  // namespace
}  // namespace dravok
