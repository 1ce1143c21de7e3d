/*
 * Runs the camera components inside a live engine: a test builds nodes, lets frames pass or drives
 * an update by hand, then reads back the background, node activity, position, time scale or
 * animator parameter. The managers reached through Instance() and the time scale are shared state,
 * and the fixture renews the singletons for each test.
 */
#include "engine/app/screen.h"
#include "engine/time/clock.h"
#include "framework/camera/animator_random_param.h"
#include "framework/camera/bullet_time_manager.h"
#include "framework/camera/camera_control.h"
#include "framework/camera/camera_root.h"
#include "framework/camera/effect_camera.h"
#include "framework/framework_test.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

using CameraTest = FrameworkTest;

TEST_F(CameraTest, HearsTheBusAfterItsInitAndTheLaterTintWins) {
  BuildNode(nullptr, "Camera", [](Node& node) { node.Add<CameraControl>().colors = {kBlack, {1, 0, 0, 1}, kWhite}; });
  Step();
  // The camera has had its first frame before the bus is set up. Init drops ordinary observers, so
  // the message below shows that the camera is still heard afterwards.
  SetUpManager<MsgManager>();
  MsgManager::Instance()->SendMessage(MSGInfo::FINSHLINE);
  Wait(1);
  EXPECT_GT(screen::Background().r, 0.1f);
  CameraControl::Instance()->DoColor(2, 0.5f);
  Wait(7);
  EXPECT_EQ(screen::Background(), kWhite);
}

TEST_F(CameraTest, ShowsOneWeatherAtATime) {
  Node &rain = Root().AddChild("Rain").SetActive(false), &fog = Root().AddChild("Fog").SetActive(false);
  auto& camera = Root().AddChild("Weather").Add<EffectCamera>();
  camera.effects = {rain, fog};
  // Fog comes twice in a row: asking for the open effect again must leave it on, not toggle it.
  for (const auto effect :
       {SceneEffect::Close, SceneEffect::Rain, SceneEffect::Fog, SceneEffect::Fog, SceneEffect::Close}) {
    camera.Open(effect);
    EXPECT_EQ(rain.ActiveSelf(), effect == SceneEffect::Rain);
    EXPECT_EQ(fog.ActiveSelf(), effect == SceneEffect::Fog);
  }
}

TEST_F(CameraTest, TheRigStepsBackBelowThreeToTwo) {
  Node& rig = BuildNode(nullptr, "Rig", [](Node& node) { node.Add<CameraRoot>(); });
  // 1500 by 1000 is exactly three to two and keeps the rig at 10; one pixel less in width moves it
  // to 10.6.
  for (const auto& [width, height] : {std::pair{1500, 10.f}, {1499, 10.6f}}) {
    screen::SetPixelSize({width, 1000});
    // No frame passes between switching the rig on and reading its position, so the placement has
    // to happen on activation itself.
    EXPECT_FLOAT_EQ(rig.SetActive(false).SetActive(true).WorldPosition().y, height);
  }
}

TEST_F(CameraTest, SlowMotionEndsOnceAndLeavesAnotherTimeScaleAlone) {
  BulletTimeManager& slow = *BulletTimeManager::Instance();
  int ends = 0;
  slow.OnBulletEnd = [&] { ++ends; };
  slow.SetBulletTime(1, 0.25f);
  slow.OnUpdate(0.5f);
  EXPECT_EQ(clock::TimeScale(), 0.25f);
  slow.OnUpdate(0.5f);
  EXPECT_EQ(clock::TimeScale(), 1);
  clock::SetTimeScale(2);
  // The slow motion of 1 was used up by two updates of 0.5. This third one must neither put the
  // scale back to 1 nor count another end.
  slow.OnUpdate(0.5f);
  EXPECT_EQ(clock::TimeScale(), 2);
  EXPECT_EQ(ends, 1);

  // The end runs, and is cleared after it: one that it sets for the next slow motion goes too.
  slow.OnBulletEnd = [&] { slow.OnBulletEnd = [&] { ++ends; }; };
  slow.SetBulletTime(1, 0.5f);
  slow.OnUpdate(1);
  EXPECT_FALSE(slow.OnBulletEnd);
}

TEST_F(CameraTest, ARandomParameterDrawsEveryValueBeforeItRepeats) {
  auto& animator = Root().AddChild("Idle").Add<Animator>();
  auto& draw = animator.AddBehaviour<AnimatorRandomParam>("Idle");
  draw.ValueName = "Pose";
  animator.Play("Idle");
  // The first Play comes before the range is set, so its value is not counted.
  draw.ValueMax = 4;
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<float> poses;
    for (int i = 0; i < 4; ++i) {
      animator.Play("Idle");
      poses.insert(animator.GetFloat("Pose"));
    }
    EXPECT_EQ(poses, (std::set<float>{0, 1, 2, 3}));
  }
}

}  // namespace
}  // namespace dravok
