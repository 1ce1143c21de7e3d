/*
 * Keeps each started sound as a mixer voice with a countdown of its length. Tick runs the
 * countdowns by the unscaled clock and drops what has ended, and IsPlaying answers from that list.
 * Play and PlayOnce both go through Start, which marks the sounds that a later Play replaces.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace dravok {

void AudioSource::Play() {
  for (const Sound& sound : sounds_) {
    if (sound.is_clip) sound.voice.Stop();
  }
  std::erase_if(sounds_, [](const Sound& sound) { return sound.is_clip; });
  Start(clip, 1, true);
}

void AudioSource::PlayOnce(const AudioClip& sound, float volume_scale) { Start(sound, volume_scale, false); }

void AudioSource::Stop() {
  for (const Sound& sound : sounds_) sound.voice.Stop();
  sounds_.clear();
}

void AudioSource::Pause() {
  paused_ = true;
  for (const Sound& sound : sounds_) sound.voice.SetPaused(true);
}

void AudioSource::Resume() {
  paused_ = false;
  for (const Sound& sound : sounds_) sound.voice.SetPaused(false);
}

bool AudioSource::IsPlaying() const { return !paused_ && !sounds_.empty(); }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void AudioSource::Tick() {
  // A pause holds the countdowns as well as the voices, so the two go on together.
  if (paused_) return;
  for (Sound& sound : sounds_) sound.seconds_left -= clock::UnscaledDelta();
  std::erase_if(sounds_, [](const Sound& sound) { return sound.seconds_left <= 0; });
}

void AudioSource::Start(const AudioClip& sound, float volume_scale, bool is_clip) {
  if (!sound) return;
  const std::string file = sound.path + ".wav";
  const std::optional<float> seconds = mixer::Duration(file);
  if (!seconds) return LogError("cannot read the sound " + sound.path);

  // A new sound ends a pause for the whole source, so sounds that were held go on too.
  Resume();
  // Only the clip can loop. Its time left is infinite and stays so however much Tick subtracts, so
  // it lasts until Stop or the next Play.
  const bool endless = is_clip && loop;
  sounds_.push_back({mixer::Voice::Play(file, endless, muted_ ? 0 : volume_ * volume_scale),
                     endless ? std::numeric_limits<float>::infinity() : *seconds, volume_scale, is_clip});
}

void AudioSource::ApplyVolume() {
  // Each sound keeps its own scale, so its loudness can be worked out again after a mute: volume
  // 0.5 and scale 0.5 give 0.25.
  for (const Sound& sound : sounds_) sound.voice.SetVolume(muted_ ? 0 : volume_ * sound.volume_scale);
}

}  // namespace dravok
