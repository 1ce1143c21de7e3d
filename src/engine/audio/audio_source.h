#pragma once

#include <string>
#include <vector>

#include "engine/backend/mixer.h"
#include "engine/core/component.h"

namespace dravok {

// A sound by resource path: "Audio/Effic/click" is assets/Audio/Effic/click.wav. An empty path is no sound.
struct AudioClip {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AudioClip&) const = default;
};

// Plays sounds at one volume until its node is hidden or destroyed. What it answers follows the game's clock, not the
// sound device, so a game without a device plays the same.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;

  // Plays `clip` from its start, in place of what it was playing.
  void Play();
  // Plays a sound over whatever else the source plays.
  void PlayOnce(const AudioClip& sound, float volume_scale = 1);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);

 private:
  struct Sound {
    mixer::Voice voice;
    float seconds_left = 0;
    float volume_scale = 1;
    bool is_clip = false;
  };

  void Hidden() override { Stop(); }
  void Destroyed() override { Stop(); }
  void Tick() override;
  void Start(const AudioClip& sound, float volume_scale, bool is_clip);
  void ApplyVolume();

  std::vector<Sound> sounds_;
  bool paused_ = false;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace dravok
