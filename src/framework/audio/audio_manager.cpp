#include "framework/audio/audio_manager.h"

#include <algorithm>

#include "engine/app/prefs.h"
#include "engine/audio/audio_device.h"
#include "framework/debug/debug_ex.h"

namespace dravok {
namespace {

// A fade moves the volume by this much every so many seconds.
constexpr float kFadeStep = 0.1f;
constexpr int kShortBuffer = 64;

float Apply(AudioSource& source, float volume) {
  source.SetVolume(std::clamp(volume, 0.f, 1.f));
  return source.Volume();
}

}  // namespace

void AudioManager::Created() {
  SingleMono::Created();
  Instance() == this ? InitCompentConfig() : node().Destroy();
}

void AudioManager::InitCompentConfig() {
  MusicAudio = node().Find("Music")->Get<AudioSource>();
  EfficAudio = node().Find("Effic")->Get<AudioSource>();
  MusicMax = Apply(*MusicAudio, prefs::GetFloat(MUSICVOLUMEKEY, 1));
  EfficMax = Apply(*EfficAudio, prefs::GetFloat(EFFICVOLUEKEY, 1));
  node().SurviveSceneChanges();
  audio::OnConfigurationChanged().Add(this, [this](bool device) { OnAudioConfigurationChanged(device); });
  MusicAudio->Play();
}

void AudioManager::Init() {
  SetMusicVolume(prefs::GetFloat(MUSICVOLUMEKEY, 0.5f));
  SetEfficVolume(prefs::GetFloat(EFFICVOLUEKEY, 0.5f));
}

void AudioManager::SetMusicVolume(float num) {
  MusicMax = Apply(*MusicAudio, num);
  prefs::SetFloat(MUSICVOLUMEKEY, MusicMax);
}

void AudioManager::SetEfficVolume(float num) {
  EfficMax = Apply(*EfficAudio, num);
  prefs::SetFloat(EFFICVOLUEKEY, EfficMax);
}

void AudioManager::PlayEffic(const std::string& name, float time, bool grad) {
  DebugEX::Log("播放音效   ", name);
  // What was planned for the effect before must not cut this one off.
  stop_.Stop();
  fade_.Stop();
  EfficAudio->SetVolume(EfficMax);
  EfficAudio->clip = {PATH + name};
  EfficAudio->Play();
  if (time != 0) stop_ = StartSequence(AudioPlayFinished(time, [this] { EfficAudio->Stop(); }));
  if (grad) fade_ = StartSequence(Fade(time != 0 ? time : audio::Duration(EfficAudio->clip)));
}

Sequence AudioManager::Fade(float length) {
  EfficAudio->SetVolume(0);
  while (EfficAudio->Volume() < EfficMax) {
    Apply(*EfficAudio, std::min(EfficAudio->Volume() + kFadeStep, EfficMax));
    co_await Seconds{kFadeStep};
  }
  co_await Seconds{length - 2 * EfficMax};
  while (EfficAudio->Volume() > 0) {
    Apply(*EfficAudio, EfficAudio->Volume() - kFadeStep);
    co_await Seconds{kFadeStep};
  }
  EfficAudio->Stop();
  EfficAudio->SetVolume(EfficMax);
}

void AudioManager::PlayMusic(const std::string& name, bool isLoop) {
  MusicAudio->clip = {PATH + name};
  MusicAudio->loop = isLoop;
  MusicAudio->Play();
}

void AudioManager::PlayPageMusic(int page) {
  if (PageMusicConfig.contains(page)) PlayMusic(PageMusicConfig.at(page), true);
}

Sequence AudioManager::AudioPlayFinished(float time, Action callback) {
  co_await Seconds{time};
  if (callback) callback();
}

void AudioManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
  if (deviceWasChanged) audio::ResetDevice(kShortBuffer);
  MusicAudio->Play();
}

}  // namespace dravok
