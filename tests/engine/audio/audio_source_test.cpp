#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/files.h"
#include "engine/core/node.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

const AudioClip kClick{"Audio/Effic/click"};

class AudioSourceTest : public EngineTest {
 protected:
  // Plays the click through a sound driver that writes to a file.
  bool Heard(bool muted) {
    const std::filesystem::path file = DataFolder() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
      const mixer::Device device;
      source_.SetMuted(muted);
      source_.PlayOnce(kClick);
      const std::uintmax_t enough = std::filesystem::file_size(file) + 16384;
      while (std::filesystem::file_size(file) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("SDL_AUDIODRIVER");
    return std::ranges::any_of(files::Read(file).value(), [](char byte) { return byte != 0; });
  }

  AudioSource& source_ = Root().AddChild("Sound").Add<AudioSource>();
};

TEST_F(AudioSourceTest, ReachesTheDeviceUnlessMuted) {
  EXPECT_TRUE(Heard(false));
  EXPECT_FALSE(Heard(true));
}

TEST_F(AudioSourceTest, FollowsTheClockWithoutADevice) {
  source_.clip = kClick;
  source_.Play();
  source_.Pause();
  Wait(2);
  source_.Resume();
  EXPECT_TRUE(source_.IsPlaying());
  Wait(2);
  EXPECT_FALSE(source_.IsPlaying());

  source_.loop = true;
  source_.Play();
  Wait(2);
  EXPECT_TRUE(source_.IsPlaying());
  source_.node().SetActive(false);
  EXPECT_FALSE(source_.IsPlaying());

  source_.PlayOnce({"Audio/nothing"});
  EXPECT_TRUE(Logged("Audio/nothing"));
}

}  // namespace
}  // namespace dravok
