#include "board/conditions/item.h"
#include "board/conditions/item_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

class ConditionsTest : public GameTest {
 protected:
  ConditionsTest() : GameTest({}, "conditions") { Wait(0.2f); }
};

TEST_F(ConditionsTest, ATaskAsksForFacesAndOrder) {
  ItemManager& puzzle = *ItemManager::Instance();
  puzzle.ItemsDic.at(1)->ChangeItemState();
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"f1", "r2"}, true}, {{"r1", "r2"}, false}, {{"f1", "f2"}, false}, {{"r3", "f1"}, false},
      {{"r7"}, true},       {{"f7"}, false},       {{"f"}, false},        {{"rx"}, false}};
  for (const auto& [task, holds] : cases) EXPECT_EQ(puzzle.HnadleItemTask(task), holds) << task.front() << task.back();
  EXPECT_TRUE(Logged("malformed condition >>>rx"));
  EXPECT_FALSE(puzzle.CreatItem(4, Root()));
}

}  // namespace

}  // namespace dravok
