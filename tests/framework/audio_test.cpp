#include "framework/audio/audio_manager.h"
#include "framework/framework_test.h"

namespace dravok {
namespace {

class SoundTest : public FrameworkTest {
 protected:
  Handle<AudioManager> MakePlayer() {
    const auto build = [](Node& node) {
      node.AddChild("Music").Add<AudioSource>();
      node.AddChild("Effic").Add<AudioSource>();
      node.Add<AudioManager>();
    };
    return BuildNode(nullptr, "Audio", build).Get<AudioManager>();
  }
};

TEST_F(SoundTest, AFadeRisesAndReturnsToTheVolumeNowSet) {
  const auto player = MakePlayer();
  player->SetEfficVolume(0.45f);
  player->PlayEffic("rain", 4, true);
  EXPECT_LT(player->GetEffectVolum(), 0.2f);
  Wait(2);
  EXPECT_FLOAT_EQ(player->GetEffectVolum(), 0.45f);
  Wait(1.8f);
  EXPECT_LT(player->GetEffectVolum(), 0.3f);
  Wait(0.6f);
  EXPECT_FALSE(player->EfficAudio->IsPlaying());
  EXPECT_FLOAT_EQ(player->GetEffectVolum(), 0.45f);
}

TEST_F(SoundTest, VolumesOutliveTheProcess) {
  MakePlayer()->SetMusicVolume(0.25f);
  Step();
  RestartEngine();
  const auto player = MakePlayer();
  EXPECT_FLOAT_EQ(player->GetMusicVolum(), 0.25f);
  EXPECT_FLOAT_EQ(player->GetEffectVolum(), 1);
}

TEST_F(SoundTest, TheFirstPlayerHoldsThePlaceWhileItLives) {
  const auto first = MakePlayer(), second = MakePlayer();
  Step();
  EXPECT_EQ(AudioManager::Instance(), first);
  EXPECT_FALSE(second);
  first->node().Destroy();
  const auto third = MakePlayer();
  Step();
  EXPECT_TRUE(third && AudioManager::Instance() == third);
}

TEST_F(SoundTest, EverySoundThatTheGameNamesPlays) {
  const auto player = MakePlayer();
  for (const char* name : {"click", "gun", "smoke", "rain", "space", "ambient"}) {
    player->PlayEffic(name, 0, false);
    EXPECT_TRUE(player->EfficAudio->IsPlaying()) << name;
  }
}

}  // namespace
}  // namespace dravok
