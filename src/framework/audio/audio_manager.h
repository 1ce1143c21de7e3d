#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "framework/core/single_mono.h"

namespace dravok {

// The sound player, which survives scene changes: one source for the music and one for all effects, with their volumes
// in the stored settings. Only the registered one is heard; a later copy removes itself.
class AudioManager : public SingleMono<AudioManager> {
 public:
  static inline const std::string DEFALUTCLICK = "click";
  static inline const std::string DEFALUTFAIL;
  static inline const std::string MUSICVOLUMEKEY = "MusicVolume";
  static inline const std::string EFFICVOLUEKEY = "EfficVolume";
  static inline const std::string PATH = "Audio/Effic/";

  Handle<AudioSource> MusicAudio;
  Handle<AudioSource> EfficAudio;
  // The volumes taken at the start, and the effects' volume as the player set it last, to which a fade returns.
  float MusicMax = 1;
  float EfficMax = 1;
  std::map<int, std::string> PageMusicConfig;

  // Replaces the effect that plays. It stops after `time` unless that is 0; `grad` fades it in and out.
  void PlayEffic(const std::string& name, float time, bool grad);
  void PlayDefaultClickAudio() { PlayEffic(DEFALUTCLICK, 0, false); }
  void PlayMusic(const std::string& name, bool isLoop);
  void PlayPageMusic(int page);

  void SetMusicVolume(float num);
  void SetEfficVolume(float num);
  float GetMusicVolum() const { return MusicAudio->Volume(); }
  float GetEffectVolum() const { return EfficAudio->Volume(); }

  void InitCompentConfig();
  // Sets to a half the volumes that were never stored.
  void Init();
  static Sequence AudioPlayFinished(float time, Action callback);
  void OnAudioConfigurationChanged(bool deviceWasChanged);

 private:
  void Created() override;
  void Started() override;
  Sequence Fade(float length);

  RunningSequence stop_;
  RunningSequence fade_;
};

}  // namespace dravok
