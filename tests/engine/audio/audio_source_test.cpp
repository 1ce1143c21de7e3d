/*
 * Checks sound in two ways: by having SDL's disk driver write the output to a file whose samples
 * are then examined, and by following the clock with no device at all. The first kind runs in real
 * time on the mixer, so those tests poll the size of the file; the second moves by the engine's
 * own waits.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/app/files.h"
#include "engine/backend/mixer.h"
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
    // The variables must be set before the device is made, because SDL reads them when it opens
    // the audio driver.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
      const mixer::Device device;
      source_.SetMuted(muted);
      source_.PlayOnce(kClick);
      // Counted from the present size, because the driver has been writing since it was opened. At
      // 22050 samples a second and two bytes each, 16384 bytes are about 0.37 s of sound.
      const std::uintmax_t enough = std::filesystem::file_size(file) + 16384;
      while (std::filesystem::file_size(file) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("SDL_AUDIODRIVER");
    // Silence is written as zero bytes, so a single other byte proves that something was heard.
    // The device has been closed by its scope before the file is read.
    return std::ranges::any_of(files::Read(file).value(), [](char byte) { return byte != 0; });
  }

  AudioSource& source_ = Root().AddChild("Sound").Add<AudioSource>();
};

TEST_F(AudioSourceTest, ReachesTheDeviceUnlessMuted) {
  EXPECT_TRUE(Heard(false));
  EXPECT_FALSE(Heard(true));
}

// The music is made at half the device's rate: converted wrongly, it would be heard at twice the speed, or cut short.
TEST_F(AudioSourceTest, PlaysASoundMadeAtAnotherRateForItsWholeLength) {
  const std::string music = "Audio/Effic/ambient.wav";
  const float seconds = mixer::Duration(music).value();
  const std::filesystem::path file = DataFolder() / "music.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  // Takes out the driver's pause between writes, so that the whole piece need not be waited for at
  // its real speed.
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    const mixer::Device device;
    mixer::Voice::Play(music, false, 1);
    // The device writes as fast as it can, silence too before the sound began; two bytes a sample, one channel.
    const std::uintmax_t enough =
        std::filesystem::file_size(file) + static_cast<std::uintmax_t>(seconds * 22050 * 2 * 1.25);
    // The target leaves a quarter in reserve: a piece of 10 s takes 441000 bytes, and the loop
    // waits for 551250 more than were there.
    while (std::filesystem::file_size(file) < enough) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIODELAY");
  const std::string heard = files::Read(file).value();
  std::vector<std::int16_t> samples(heard.size() / 2);
  std::memcpy(samples.data(), heard.data(), samples.size() * 2);
  const auto loud = [](std::int16_t sample) { return sample != 0; };
  const auto first = std::ranges::find_if(samples, loud);
  // The search runs backwards and base() turns its result into the position just after the last
  // loud sample, so last - first is the length without the silence at either end.
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
  ASSERT_LT(first, last);
  // A piece played at twice its speed would come out at half the length, far outside the 2%
  // allowed.
  EXPECT_NEAR((last - first) / 22050.f, seconds, seconds * 0.02f);
}

TEST_F(AudioSourceTest, FollowsTheClockWithoutADevice) {
  source_.clip = kClick;
  source_.Play();
  source_.Pause();
  Wait(2);
  source_.Resume();
  // The 2 s spent paused do not count. The next 2 s do, and they are longer than the click.
  EXPECT_TRUE(source_.IsPlaying());
  Wait(2);
  EXPECT_FALSE(source_.IsPlaying());

  source_.loop = true;
  source_.Play();
  Wait(2);
  EXPECT_TRUE(source_.IsPlaying());
  // Even a looping sound stops when its node is hidden.
  source_.node().SetActive(false);
  EXPECT_FALSE(source_.IsPlaying());

  source_.PlayOnce({"Audio/nothing"});
  EXPECT_TRUE(Logged("Audio/nothing"));
}

}  // namespace
}  // namespace dravok
