#include "engine/app/files.h"
#include "engine/app/prefs.h"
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

// A fade climbs in steps of 0.1 until it is at the volume or past it, and ends on the volume that the player set.
TEST_F(SoundTest, AFadeClimbsInTenthsAndEndsOnTheVolumeNowSet) {
  const auto player = MakePlayer();
  Step();
  for (const float volume : {0.45f, 1.f}) {
    player->SetEfficVolume(volume);
    player->PlayEffic("rain", 4, true);
    EXPECT_LT(player->GetEffectVolum(), 0.2f);
    Wait(2);
    EXPECT_NEAR(player->GetEffectVolum(), volume < 1 ? 0.5f : 1.f, 1e-5f) << volume;
    Wait(2.4f);
    EXPECT_FALSE(player->EfficAudio->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetEffectVolum(), volume);
  }
}

// A volume is in the stored settings as soon as it is set, so that a game killed at once still has it.
TEST_F(SoundTest, AVolumeIsStoredAtOnce) {
  const auto player = MakePlayer();
  Step();
  player->SetMusicVolume(0.25f);
  player->SetEfficVolume(0.5f);
  const std::string stored = files::ReadStored(prefs::File()).value_or("");
  EXPECT_NE(stored.find("\"MusicVolume\": 0.25"), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"EfficVolume\": 0.5"), std::string::npos) << stored;
  RestartEngine();
  const auto next = MakePlayer();
  Step();
  EXPECT_FLOAT_EQ(next->GetMusicVolum(), 0.25f);
  EXPECT_FLOAT_EQ(next->GetEffectVolum(), 0.5f);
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
  Step();
  for (const char* name : {"click", "gun", "smoke", "rain", "space", "ambient"}) {
    player->PlayEffic(name, 0, false);
    EXPECT_TRUE(player->EfficAudio->IsPlaying()) << name;
  }
}

}  // namespace
}  // namespace dravok
