#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"

// The sound device behind all sources.
namespace dravok::audio {

// Fires when the device has stopped what it played; the argument tells whether it is another device now.
Signal<bool>& OnConfigurationChanged();
// Opens the device again, with a buffer of this many samples.
void ResetDevice(int buffer_size);

// In seconds; 0 for a missing sound.
float Duration(const AudioClip& clip);

}  // namespace dravok::audio
