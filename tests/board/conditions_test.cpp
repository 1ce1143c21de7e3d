/*
 * Checks how the card puzzle judges a task's conditions, each a face letter and a number, and what
 * it logs about those that it cannot resolve.
 */
#include <algorithm>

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
  // After this turn card 1 answers to f1 and no longer to r1, while card 2 still answers to r2.
  // Card 7, which is missing, passes as r7 and fails as f7.
  puzzle.ItemsDic.at(1)->ChangeItemState();
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"f1", "r2"}, true}, {{"r1", "r2"}, false}, {{"f1", "f2"}, false}, {{"r3", "f1"}, false},
      {{"r7"}, true},       {{"f7"}, false},       {{"f"}, false},        {{"rx"}, false}};
  for (const auto& [task, holds] : cases) EXPECT_EQ(puzzle.HnadleItemTask(task), holds) << task.front() << task.back();
  EXPECT_TRUE(Logged("malformed condition >>>rx"));
  EXPECT_FALSE(puzzle.CreatItem(4, Root()));
}

// A missing card is named in the error of its place, not in that of its face.
TEST_F(ConditionsTest, AMissingCardIsLoggedAsItIsAskedFor) {
  // Leaves only the lines of the two calls below to be counted.
  log_.clear();
  EXPECT_FALSE(ItemManager::Instance()->HnadleItemTask({"f7", "f1"}));
  EXPECT_TRUE(ItemManager::Instance()->HnadleItemTask({"r7", "r1"}));
  const auto logged_as = [this](std::string_view tail) {
    return std::ranges::count_if(log_, [&](const std::string& line) { return line.ends_with(tail); });
  };
  // A line that names a card ends with its number, so it is not counted among these.
  EXPECT_EQ(logged_as(">>>未查找到ID"), 2);
  EXPECT_EQ(logged_as(">>>未查找到ID >>>7"), 1);
  EXPECT_EQ(logged_as(">>>未查找到ID >>>8"), 1);
}

}  // namespace

}  // namespace dravok
