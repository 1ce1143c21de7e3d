/*
 * Hands device calls on to the mixer and owns the signal for device changes, which is made on
 * first use.
 */
#include "engine/audio/audio_device.h"

#include "engine/backend/mixer.h"

namespace dravok::audio {

Signal<bool>& OnConfigurationChanged() {
  static Signal<bool> signal;
  return signal;
}

void ResetDevice(int buffer_size) { mixer::Reopen(buffer_size); }

float Duration(const AudioClip& clip) { return mixer::Duration(clip.path + ".wav").value_or(0); }

}  // namespace dravok::audio
