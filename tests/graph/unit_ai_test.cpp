/*
 * Checks that a unit creates its state objects once, resets them on entry and counts their timers
 * down in Update. Time comes from single engine steps of known length.
 */
#include "graph/unit_ai/unit_ai.h"

#include "support/engine_test.h"

namespace dravok {
namespace {

class UnitStates : public EngineTest {
 protected:
  UnitAI& unit_ = Root().AddChild("Unit").Add<UnitAI>();
};

TEST_F(UnitStates, AreMadeOnceAndEnteredAnew) {
  // Added before the chase state is made, which is expected to pick it up from the unit.
  const Handle<NavigationAgent> agent = unit_.node().Add<NavigationAgent>();
  auto& search = dynamic_cast<AIStateSearch&>(unit_.ChangeState(AIState::search));
  search.cache = 0.02f;
  EXPECT_EQ(dynamic_cast<AIStateChase&>(unit_.ChangeState(AIState::chase)).agent, agent);
  EXPECT_EQ(&unit_.ChangeState(AIState::search), &search);
  // Entering again returns the same object but sets its timer back to 0.1.
  EXPECT_EQ(search.cache, 0.1f);
  EXPECT_THROW(unit_.ChangeState(static_cast<AIState>(4)), std::invalid_argument);
  // The refused change leaves the current state as it was.
  EXPECT_EQ(unit_.AIState, AIState::search);
}

TEST_F(UnitStates, CountDownOnlyWhenTicked) {
  auto& search = dynamic_cast<AIStateSearch&>(unit_.ChangeState(AIState::search));
  auto& chase = dynamic_cast<AIStateChase&>(unit_.ChangeState(AIState::chase));
  search.cache = chase.findPathCache = 0.05f;
  Engine::Current().Step(0.08f);
  search.Update();
  // 0.05 - 0.08 = -0.03, and the restart adds 0.1 to that, so the overshoot is not lost.
  EXPECT_NEAR(search.cache, 0.07f, 1e-6);
  chase.Update();
  chase.Update();
  // Two updates, yet 0.08 is taken off once: a second time would give -0.11.
  EXPECT_NEAR(chase.findPathCache, -0.03f, 1e-6);
}

}  // namespace
}  // namespace dravok
