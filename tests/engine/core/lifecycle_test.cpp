#include <gmock/gmock.h>

#include "engine/app/resources.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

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

class LifecycleTest : public EngineTest {
 protected:
  ~LifecycleTest() override { RestartEngine(); }
  Steps Take() { return std::exchange(steps_, {}); }
  Steps steps_;
};

TEST_F(LifecycleTest, StepsRunInOrderOnceTheBuilderHasWiredTheComponent) {
  resources::RegisterTemplate("Item/Probe", [&](Node& node) { node.Add<Probe>(steps_).wired = "wired"; });
  const Handle<Node> node = resources::Instantiate("Item/Probe");
  EXPECT_THAT(Take(), ElementsAre("created wired"));
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("started", "tick", "tick"));
  node->SetActive(false);
  Step();
  node->SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("hidden", "tick"));
  node->Destroy();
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
  EXPECT_THAT(Take(), ElementsAre("created late"));
}

TEST_F(LifecycleTest, ASceneChangeDestroysTheOldSceneFirstAndSparesSurvivors) {
  scenes::Register(1, "Next", [&](Node& root) { root.AddChild("New").Add<Probe>(steps_).wired = "new"; });
  Node& old = Root().AddChild("Old");
  const Handle<Node> survivor = old.AddChild("Survivor");
  survivor->SurviveSceneChanges();
  old.Add<Probe>(steps_);
  Step();
  Take();
  scenes::Load(1);
  Step();
  EXPECT_THAT(Take(), ElementsAre("tick", "hidden", "destroyed", "created new"));
  EXPECT_TRUE(survivor);
}

TEST_F(LifecycleTest, ANewParentKeepsLocalValuesOrThePlaceOnScreen) {
  Node& frame = Root().AddChild("Frame").SetLocalPosition(Vec2(100, 0)).SetScale(Vec3(2, 2, 0)).SetRotation(90);
  Node& moved = Root().AddChild("Moved").SetLocalPosition(Vec2(10, 0));
  Node& kept = Root().AddChild("Kept").SetLocalPosition(Vec2(10, 0));
  moved.SetParent(frame);
  kept.SetParent(frame, Keep::kPlaceOnScreen);
  EXPECT_LT(Length(Vec2(moved.WorldPosition()) - Vec2(100, 20)), 0.01f);
  EXPECT_LT(Length(kept.WorldRect().min - Vec2(-40, -50)), 0.01f);
  EXPECT_THROW(frame.SetParent(kept), std::logic_error);
}

}  // namespace
}  // namespace dravok
