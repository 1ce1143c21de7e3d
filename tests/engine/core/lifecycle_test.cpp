/*
 * Checks the order in which components are created, started, ticked, hidden and destroyed, and how
 * nodes keep their place and report their moves. Small components write each step into the
 * fixture's list; a test runs some frames, takes the list and compares it. Taking empties the
 * list, so each comparison sees only what happened since the one before.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/app/resources.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

// Records each call made on it. Its first entry holds the value of wired at that moment, so
// "created unwired" would show that it was created before the builder had finished with it.
class Probe : public Component {
 public:
  explicit Probe(Steps& steps) : steps_(steps) {}
  std::string wired = "unwired";

 private:
  void Created() override { steps_.push_back("created " + wired); }
  void Started() override { steps_.push_back("started"); }
  void Tick() override { steps_.push_back("tick"); }
  void Hidden() override { steps_.push_back("hidden"); }
  void Destroyed() override { steps_.push_back("destroyed"); }
  Steps& steps_;
};

class Ticker : public Component {
 public:
  Ticker(Steps& steps, std::string name) : steps_(steps), name_(std::move(name)) {}

 private:
  void Tick() override { steps_.push_back(name_); }
  Steps& steps_;
  std::string name_;
};

// Leaves the frame loop on its first frame.
class Still : public Component {};

class LifecycleTest : public EngineTest {
 protected:
  // Components hold a reference to steps_ and write to it as they are destroyed. The restart in
  // this body clears them away while the list still exists, since members go only after the body
  // has run.
  ~LifecycleTest() override { RestartEngine(); }
  Steps Take() { return std::exchange(steps_, {}); }
  Steps steps_;
};

TEST_F(LifecycleTest, StepsRunInOrderOnceTheBuilderHasWiredTheComponent) {
  resources::RegisterTemplate("Item/Probe", [&](Node& node) { node.Add<Probe>(steps_).wired = "wired"; });
  const Handle<Node> node = resources::Instantiate("Item/Probe");
  EXPECT_THAT(Take(), ElementsAre("created wired"));
  Step(2);
  // Two frames give two ticks but a single start, which comes before the first tick.
  EXPECT_THAT(Take(), ElementsAre("started", "tick", "tick"));
  node->SetActive(false);
  Step();
  node->SetActive(true);
  Step();
  // Showing the node again brings neither a second creation nor a second start; it just goes on
  // ticking.
  EXPECT_THAT(Take(), ElementsAre("hidden", "tick"));
  node->Destroy();
  // Destroy takes effect in the next frame, so the handle still holds here and is empty after the
  // step. No tick comes in between.
  EXPECT_TRUE(node);
  Step();
  EXPECT_THAT(Take(), ElementsAre("hidden", "destroyed"));
  EXPECT_FALSE(node);
}

TEST_F(LifecycleTest, AHiddenNodeIsCreatedWhenFirstShownOrOnRequest) {
  Node& late = BuildNode(nullptr, "Late", [&](Node& node) { node.SetActive(false).Add<Probe>(steps_).wired = "late"; });
  BuildNode(nullptr, "Early",
            [&](Node& node) { node.SetActive(false).CreateWhileHidden().Add<Probe>(steps_).wired = "early"; });
  Step();
  EXPECT_THAT(Take(), ElementsAre("created early"));
  late.SetActive(true);
  // Creation happens inside SetActive itself; no frame is stepped before this check.
  EXPECT_THAT(Take(), ElementsAre("created late"));
}

// The frame loop holds its components bare, so one that goes must take itself out, wherever the loop has moved it.
TEST_F(LifecycleTest, TheFrameLoopTicksWhatIsLeftInOrderAsComponentsGo) {
  const auto add = [&](const std::string& name) -> Node& {
    Node& node = Root().AddChild(name);
    // Still drops out of the loop on the first frame, which makes the loop close gaps and move the
    // tickers while it runs.
    node.Add<Still>();
    node.Add<Ticker>(steps_, name);
    return node;
  };
  Node& a = add("a");
  Node& b = add("b");
  add("c");
  Step();
  EXPECT_THAT(Take(), ElementsAre("a", "b", "c"));
  b.Destroy();
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("a", "c", "a", "c"));
  add("d");
  // The one added last and the one removed first fall in the same frame, and the order of the rest
  // must not change.
  a.Destroy();
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("c", "d", "c", "d"));
}

TEST_F(LifecycleTest, ASceneChangeDestroysTheOldSceneFirstAndSparesSurvivors) {
  scenes::Register(1, "Next", [&](Node& root) { root.AddChild("New").Add<Probe>(steps_).wired = "new"; });
  Node& old = Root().AddChild("Old");
  const Handle<Node> survivor = old.AddChild("Survivor");
  // The survivor is a child of the node that is destroyed, so it must be parted from Old before
  // Old goes.
  survivor->SurviveSceneChanges();
  old.Add<Probe>(steps_);
  Step();
  Take();
  scenes::Load(1);
  Step();
  // The change waits for the next frame: the old scene ticks once more and is wholly destroyed
  // before the new one is created.
  EXPECT_THAT(Take(), ElementsAre("tick", "hidden", "destroyed", "created new"));
  EXPECT_TRUE(survivor);
}

TEST_F(LifecycleTest, ANewParentKeepsLocalValuesOrThePlaceOnScreen) {
  Node& frame = Root().AddChild("Frame").SetLocalPosition(Vec2(100, 0)).SetScale(Vec3(2, 2, 0)).SetRotation(90);
  Node& moved = Root().AddChild("Moved").SetLocalPosition(Vec2(10, 0));
  Node& kept = Root().AddChild("Kept").SetLocalPosition(Vec2(10, 0));
  moved.SetParent(frame);
  kept.SetParent(frame, Keep::kPlaceOnScreen);
  // The local (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and added to the
  // frame's (100, 0).
  EXPECT_LT(Length(Vec2(moved.WorldPosition()) - Vec2(100, 20)), 0.01f);
  // This is the corner that Kept had before, 50 to the left of and below its place at (10, 0); the
  // frame's scale and turn must not show.
  EXPECT_LT(Length(kept.WorldRect().min - Vec2(-40, -50)), 0.01f);
  // Kept is already a child of the frame, so this would close a circle in the tree and has to be
  // refused.
  EXPECT_THROW(frame.SetParent(kept), std::logic_error);
}

// A follower asks this instead of measuring again, so a move that it missed would leave the follower behind.
TEST_F(LifecycleTest, MovedSinceSeesEveryMoveOfTheNodeOrAboveItAndNothingElse) {
  Node& plane = Root().AddChild("Plane").Stretch();
  Node& holder = plane.AddChild("Holder");
  Node& end = holder.AddChild("End");
  Node& below = end.AddChild("Below");
  Node& aside = Root().AddChild("Aside");
  // Notes the global count of moves, makes the change and asks whether End has moved since,
  // through itself or a node above it.
  const auto moved = [&](const std::function<void()>& change) {
    const std::uint64_t since = Node::Moves();
    change();
    return end.MovedSince(since);
  };

  EXPECT_TRUE(moved([&] { holder.SetAnchoredPosition({5, 0}); }));
  EXPECT_TRUE(moved([&] { plane.Stretch({.left = 50}); }));
  EXPECT_TRUE(moved([&] { holder.SetSize({80, 80}); }));
  EXPECT_TRUE(moved([&] { holder.SetPivot(anchor::kLeft); }));
  EXPECT_TRUE(moved([&] { end.SetAnchors(anchor::kTop, anchor::kTop); }));
  EXPECT_TRUE(moved([&] { plane.SetRotation(30); }));
  EXPECT_TRUE(moved([&] { end.SetScale(2); }));

  EXPECT_FALSE(moved([] {}));
  // These values were set by the cases above, so setting them again is no move. The order of the
  // cases matters here.
  EXPECT_FALSE(moved([&] { holder.SetAnchoredPosition({5, 0}).SetSize({80, 80}); }));
  EXPECT_FALSE(moved([&] { below.SetAnchoredPosition({10, 10}).SetRotation(45); }));
  EXPECT_FALSE(moved([&] { aside.SetAnchoredPosition({10, 10}).SetScale(3); }));

  EXPECT_TRUE(moved([&] { end.SetParent(aside); }));
  // End now hangs under Aside. Its old holder no longer moves it, and Aside, which did not count
  // before, does.
  EXPECT_FALSE(moved([&] { holder.SetAnchoredPosition({-5, 0}); }));
  EXPECT_TRUE(moved([&] { aside.SetAnchoredPosition({-10, 0}); }));
}

}  // namespace
}  // namespace dravok
