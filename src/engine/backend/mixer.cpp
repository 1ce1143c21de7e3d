/*
 * Plays WAV assets through SDL_mixer on one mono device with a fixed number of channels.
 * `Voice::Play` converts a sound to the device's format on first use and keeps it until the device
 * closes, then takes a free channel and stamps it with a new serial. Later calls on the voice act
 * while the channel still carries that serial. All this state is shared in globals without a lock.
 */
#include "engine/backend/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "engine/app/resources.h"
#include "engine/core/log.h"

namespace dravok::mixer {
namespace {

// The sounds are made in mono at no more than this rate, so more would only cost memory.
constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;

struct Channel {
  // The voice that last took the channel, or 0 when none has since the device was opened.
  long serial = 0;
  // The voice's own pause, remembered apart from the one that `Device::Suspend` imposes.
  bool paused = false;
};

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

bool is_open = false;
// It keeps counting when the device is reopened, so a voice from before can never match a new
// one's channel.
long last_serial = 0;
std::array<Channel, kChannels> channels;
std::map<std::string, Chunk> chunks;

SDL_RWops* StreamOf(const std::string& bytes) {
  // The stream reads the string in place, so the string has to outlive it.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer's own conversion to the device's rate keeps the converter's working buffer, several times the result (the
// ambience, made at half the rate, held 5.6 MiB for its 1.4), so a sound is converted here, a piece at a time.
Mix_Chunk* Converted(const SDL_AudioSpec& from, const Uint8* samples, Uint32 bytes) {
  int rate = 0, channel_count = 0;
  Uint16 format = 0;
  // The target is the format in which the device was really opened.
  if (!Mix_QuerySpec(&rate, &format, &channel_count)) return nullptr;
  const auto stream = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>(
      SDL_NewAudioStream(from.format, from.channels, from.freq, format, static_cast<Uint8>(channel_count), rate),
      SDL_FreeAudioStream);
  if (!stream) return nullptr;

  // The samples go straight into the buffer that the chunk keeps, which is made about their size at once.
  const std::size_t frame_in = SDL_AUDIO_BITSIZE(from.format) / 8 * from.channels;
  const std::size_t frame_out = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<std::size_t>(channel_count);
  if (frame_in == 0 || from.freq <= 0) return nullptr;
  // One second of 16-bit mono at 44100 Hz is 88200 bytes, or 44100 frames. At 22050 Hz that makes
  // 22050 frames, so the room is 44100 + 4096 = 48196 bytes.
  std::size_t room =
      bytes / frame_in * static_cast<std::size_t>(rate) / static_cast<std::size_t>(from.freq) * frame_out + 4096;
  std::size_t used = 0;
  auto kept = std::unique_ptr<Uint8, decltype(&SDL_free)>(static_cast<Uint8*>(SDL_malloc(room)), SDL_free);
  constexpr Uint32 kPiece = 16384;
  const auto drain = [&] {
    for (;;) {
      if (room - used < kPiece) {
        auto* grown = static_cast<Uint8*>(SDL_realloc(kept.get(), room * 2));
        if (!grown) return false;
        // A successful realloc has already given up the old block, so it must not be freed again.
        // After a failed one `kept` still owns it.
        kept.release();
        kept.reset(grown);
        room *= 2;
      }
      const int got = SDL_AudioStreamGet(stream.get(), kept.get() + used, kPiece);
      // Zero means that the stream has nothing more ready, and a negative count is an error.
      if (got <= 0) return got == 0;
      used += static_cast<std::size_t>(got);
    }
  };
  if (!kept) return nullptr;
  for (Uint32 done = 0; done < bytes; done += kPiece) {
    const Uint32 length = std::min(kPiece, bytes - done);
    if (SDL_AudioStreamPut(stream.get(), samples + done, static_cast<int>(length)) != 0 || !drain()) return nullptr;
  }
  // The converter holds some samples back until it is told that no more will come, hence the
  // second drain. A sound without samples counts as failed.
  if (SDL_AudioStreamFlush(stream.get()) != 0 || !drain() || used == 0) return nullptr;

  // `Mix_FreeChunk` will free both the chunk and its buffer, so both come from SDL's allocator and
  // `allocated` is 1.
  auto* chunk = static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk)));
  if (!chunk) return nullptr;
  // Gives back the unused room. If that fails, the larger block serves as it is.
  auto* fitted = static_cast<Uint8*>(SDL_realloc(kept.get(), used));
  if (fitted) kept.release();
  *chunk = {.allocated = 1,
            .abuf = fitted ? fitted : kept.release(),
            .alen = static_cast<Uint32>(used),
            .volume = MIX_MAX_VOLUME};
  return chunk;
}

Mix_Chunk* Decoded(const std::string& bytes) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(StreamOf(bytes), SDL_TRUE, &format, &samples, &length)) return nullptr;
  Mix_Chunk* chunk = Converted(format, samples, length);
  SDL_FreeWAV(samples);
  return chunk;
}

Mix_Chunk* Load(const std::string& file) {
  // The entry exists before the loading, so a file that fails stays as null and is not read again
  // until the device closes.
  const auto [entry, is_new] = chunks.try_emplace(file, nullptr, Mix_FreeChunk);
  if (is_new) entry->second.reset(Decoded(resources::Read(file).value_or("")));
  return entry->second.get();
}

void Open(int buffer_samples) {
  is_open =
      SDL_WasInit(SDL_INIT_AUDIO) && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, buffer_samples, nullptr, 0) == 0;
  if (is_open) {
    Mix_AllocateChannels(kChannels);
  } else {
    LogInfo(std::string("playing without sound: ") + SDL_GetError());
  }
}

void Close() {
  // The chunks are in this device's format, so they go with it. Freeing a chunk also halts the
  // channels that play it.
  chunks.clear();
  channels = {};
  if (is_open) Mix_CloseAudio();
  is_open = false;
}

}  // namespace

Device::Device() {
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  Open(kBufferSamples);
}

Device::~Device() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Reopen(int buffer_samples) {
  if (!is_open) return;
  Close();
  Open(buffer_samples);
}

void Device::Suspend(bool suspended) {
  if (!is_open) return;
  // On coming back, a channel that its voice had paused stays paused.
  for (int i = 0; i < kChannels; ++i) suspended || channels[i].paused ? Mix_Pause(i) : Mix_Resume(i);
}

Voice Voice::Play(const std::string& file, bool loop, float volume) {
  Voice voice;
  Mix_Chunk* chunk = is_open ? Load(file) : nullptr;
  const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
  // When every channel is busy the sound is dropped, and the voice keeps the serial 0, which makes
  // its calls do nothing.
  if (channel < 0) return voice;
  voice.channel_ = channel;
  voice.serial_ = ++last_serial;
  // The stamp comes before `SetVolume`, which acts on a live voice alone, and the volume before
  // the playing, so that no sample is heard at the channel's previous volume.
  channels[channel] = {voice.serial_};
  voice.SetVolume(volume);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  return voice;
}

void Voice::SetVolume(float volume) const {
  // A volume of 0.5 becomes 64 of the mixer's 128.
  if (Live()) Mix_Volume(channel_, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Voice::SetPaused(bool paused) const {
  if (!Live()) return;
  channels[channel_].paused = paused;
  paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
}

void Voice::Stop() const {
  if (Live()) Mix_HaltChannel(channel_);
}

// A sound that has ended still counts as live until its channel is taken again.
bool Voice::Live() const { return serial_ != 0 && channels[channel_].serial == serial_; }

std::optional<float> Duration(const std::string& file) {
  static std::map<std::filesystem::path, std::optional<float>> known;
  // The folder is part of the key, so the same name in another folder is measured anew. Failures
  // are remembered too.
  const auto [entry, is_new] = known.try_emplace(resources::Folder() / file);
  if (!is_new) return entry->second;

  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV_RW(StreamOf(resources::Read(file).value_or("")), SDL_TRUE, &format, &samples, &bytes)) {
    SDL_FreeWAV(samples);
    // 88200 bytes of 16-bit mono at 44100 Hz give 88200 * 8 / 16 / 1 / 44100 = 1 second.
    entry->second = bytes * 8.f / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
  }
  return entry->second;
}

}  // namespace dravok::mixer
