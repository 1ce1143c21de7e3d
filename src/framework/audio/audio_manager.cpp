/*
 * Plays music and effects through two child sources and writes volume changes to the stored
 * settings. InitCompentConfig, called from Started, finds those sources, so it has to run before
 * the methods that play or set volumes. Effects share one source: PlayEffic cancels the sequences
 * of the previous effect, restores `EfficMax`, then plays and starts new ones as asked.
 */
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

}  // namespace

void AudioManager::Created() {
  SingleMono::Created();
  if (Instance() != this) node().Destroy();
}

void AudioManager::Started() { InitCompentConfig(); }

void AudioManager::InitCompentConfig() {
  MusicAudio = node().Find("Music")->Get<AudioSource>();
  EfficAudio = node().Find("Effic")->Get<AudioSource>();
  MusicAudio->SetVolume(prefs::GetFloat(MUSICVOLUMEKEY, 1));
  EfficAudio->SetVolume(prefs::GetFloat(EFFICVOLUEKEY, 1));
  // Read back from the source, which keeps its volume within 0 and 1, rather than taken from the
  // stored number.
  MusicMax = MusicAudio->Volume();
  EfficMax = EfficAudio->Volume();
  node().SurviveSceneChanges();
  audio::OnConfigurationChanged().Add(this, [this](bool device) { OnAudioConfigurationChanged(device); });
  MusicAudio->Play();
}

void AudioManager::Init() {
  for (const std::string& key : {MUSICVOLUMEKEY, EFFICVOLUEKEY}) {
    if (!prefs::Has(key)) prefs::SetFloat(key, 0.5f);
  }
  SetMusicVolume(prefs::GetFloat(MUSICVOLUMEKEY));
  SetEfficVolume(prefs::GetFloat(EFFICVOLUEKEY));
}

void AudioManager::SetMusicVolume(float num) {
  MusicAudio->SetVolume(num);
  prefs::SetFloat(MUSICVOLUMEKEY, num);
  prefs::Save();
}

void AudioManager::SetEfficVolume(float num) {
  EfficAudio->SetVolume(num);
  // A fade ends on the volume that the player chose last.
  EfficMax = EfficAudio->Volume();
  prefs::SetFloat(EFFICVOLUEKEY, num);
  prefs::Save();
}

void AudioManager::PlayEffic(const std::string& name, float time, bool grad) {
  DebugEX::Log("播放音效   ", name);
  // What was planned for the effect before must not cut this one off.
  stop_.Stop();
  fade_.Stop();
  EfficAudio->SetVolume(EfficMax);
  if (EfficAudio->clip.path != PATH + name) EfficAudio->clip = {PATH + name};
  EfficAudio->Play();
  if (time != 0) stop_ = StartSequence(AudioPlayFinished(time, [this] { EfficAudio->Stop(); }));
  // Without a set time the fade spans the whole clip.
  if (grad) fade_ = StartSequence(Fade(time != 0 ? time : audio::Duration(EfficAudio->clip)));
}

Sequence AudioManager::Fade(float length) {
  EfficAudio->SetVolume(0);
  // The source keeps its volume within 0 and 1, so the last step up may pass `EfficMax` but never 1.
  while (EfficAudio->Volume() < EfficMax) {
    EfficAudio->SetVolume(EfficAudio->Volume() + kFadeStep);
    co_await Seconds{kFadeStep};
  }
  // Steps of 0.1 every 0.1 seconds make each ramp last about `EfficMax` seconds. For a length of 5
  // and a maximum of 0.8, that is 0.8 up, 3.4 held and 0.8 down.
  co_await Seconds{length - 2 * EfficMax};
  while (EfficAudio->Volume() > 0) {
    EfficAudio->SetVolume(EfficAudio->Volume() - kFadeStep);
    co_await Seconds{kFadeStep};
  }
  EfficAudio->SetVolume(EfficMax);
  EfficAudio->Stop();
}

void AudioManager::PlayMusic(const std::string& name, bool isLoop) {
  MusicAudio->clip = {PATH + name};
  MusicAudio->loop = isLoop;
  MusicAudio->Play();
}

void AudioManager::PlayPageMusic(int page) {
  // A page without an entry leaves the current music playing.
  if (PageMusicConfig.contains(page)) PlayMusic(PageMusicConfig.at(page), true);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
Sequence AudioManager::AudioPlayFinished(float time, Action callback) {
  co_await Seconds{time};
  if (callback) callback();
}

void AudioManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
  if (deviceWasChanged) audio::ResetDevice(kShortBuffer);
  // Runs whether or not the device was reset.
  MusicAudio->Play();
}

}  // namespace dravok
