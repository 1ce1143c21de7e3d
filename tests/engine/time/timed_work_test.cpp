/*
 * Starts delayed calls, tweens and sequences that share one owner, and counts how often their
 * action runs. Steps move the clock by a sixtieth of a second, so work due in a second must wait
 * through 59 steps and run in the next. The tests then destroy, hide or replace things in between
 * to see which work survives.
 */
#include "engine/time/timed_work.h"

#include "engine/core/signal.h"
#include "engine/widgets/canvas_group.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

// The action is taken by value, since it is used after the wait, when the caller's own may be
// gone.
Sequence After(float seconds, Action action) {
  co_await Seconds{seconds};
  action();
}

Sequence Twice(Action action) {
  action();
  Sequence step = After(0.5f, action);
  co_await step;
  action();
}

class TimedWorkTest : public EngineTest {
 protected:
  // One of each kind of timed work, all due in a second.
  void StartAll(const Action& action) {
    CallAfter(owner_, 1, action);
    tween::MoveLocalX(node_, 100, 1).OnComplete(owner_, action);
    owner_->StartSequence(After(1, action));
  }

  // Declared before the owner, which is made from it.
  Handle<Node> node_ = Root().AddChild("Owner");
  Handle<CanvasGroup> owner_ = node_->Add<CanvasGroup>();
  int runs_ = 0;
  Action count_ = [this] { ++runs_; };
};

TEST_F(TimedWorkTest, WorkRunsOnTimeAndOnce) {
  StartAll(count_);
  Step(59);
  EXPECT_EQ(runs_, 0);
  Step();
  EXPECT_EQ(runs_, 3);
  Wait(2);
  EXPECT_EQ(runs_, 3);
}

TEST_F(TimedWorkTest, NothingRunsOnceItsOwnerIsDestroyed) {
  Signal<> signal;
  signal.Add(owner_, count_);
  StartAll(count_);
  Step(59);
  node_->Destroy();
  signal.Fire();
  Wait(1);
  signal.Fire();
  EXPECT_EQ(runs_, 0);
}

TEST_F(TimedWorkTest, HidingEndsOnlySequencesAndAPoolEndsTheRest) {
  StartAll(count_);
  node_->SetActive(false).SetActive(true);
  Wait(2);
  // The sequence ended with the hiding; the delayed call and the tween still ran.
  EXPECT_EQ(runs_, 2);
  StartAll(count_);
  EndTimedWork(node_->SetActive(false));
  Wait(2);
  EXPECT_EQ(runs_, 2);
}

TEST_F(TimedWorkTest, AnExceptionOrAnEmptyHandleIsACountedFault) {
  StartAll([] { Handle<Node>()->Destroy(); });
  CallAfter(owner_, 1, [] { throw std::runtime_error("broken"); });
  StartAll(count_);
  Wait(2);
  // Three from the empty handle, one from the exception; the good work beside them still runs.
  expected_faults_ = 4;
  EXPECT_EQ(runs_, 3);
  EXPECT_TRUE(Logged("empty handle"));
}

TEST_F(TimedWorkTest, ASequenceRunsToItsFirstWaitAtOnceAndAwaitsAnother) {
  const RunningSequence running = owner_->StartSequence(Twice(count_));
  EXPECT_EQ(runs_, 1);
  Wait(0.5f);
  // One at the start, one from the inner sequence and one after it.
  EXPECT_EQ(runs_, 3);
  EXPECT_FALSE(running);
}

TEST_F(TimedWorkTest, ATweenStartsFromItsFirstStepAndTheNewestWins) {
  tween::MoveLocalX(node_, 200, 1);
  node_->SetLocalPosition(Vec2(100, 0));
  Wait(0.5f);
  // The tween starts from 100, set after it was made. Halfway in time it has covered three
  // quarters: 100 + 0.75 * 100.
  EXPECT_NEAR(node_->LocalPosition().x, 175, 0.01f);
  tween::MoveLocalX(node_, -50, 0.5f).OnComplete(owner_, count_);
  Wait(0.5f);
  EXPECT_EQ(node_->LocalPosition().x, -50);
  EXPECT_EQ(runs_, 1);
}

TEST_F(TimedWorkTest, ShowingAgainCancelsAPendingHide) {
  tween::FadeAndHide(owner_, 0.5f).OnComplete(owner_, count_);
  Wait(0.2f);
  tween::ShowAndFade(owner_, 0.1f);
  Wait(1);
  EXPECT_TRUE(node_->ActiveSelf());
  EXPECT_EQ(owner_->Alpha(), 1);
  tween::FadeAndHide(owner_, 0.5f).OnComplete(owner_, count_);
  Wait(1);
  EXPECT_FALSE(node_->ActiveSelf());
  // The first hide was cancelled, so its completion must not have counted.
  EXPECT_EQ(runs_, 1);
}

}  // namespace
}  // namespace dravok
