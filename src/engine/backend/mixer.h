#pragma once

#include <optional>
#include <string>

// The sound device. While none is open, every call is harmless and nothing is heard.
namespace dravok::mixer {

// Keeps the device open, if the machine has one.
class Device {
 public:
  Device();
  Device(const Device&) = delete;
  ~Device();

  // Holds every sound while the application is in the background.
  void Suspend(bool suspended);
};

// Ends every sound and opens the device again with a buffer of this many samples, if one was open.
void Reopen(int buffer_samples);

// One playing of a sound. Once that has ended, calls on it do nothing.
class Voice {
 public:
  // `file` is a WAV file of the assets.
  static Voice Play(const std::string& file, bool loop, float volume);

  void SetVolume(float volume) const;
  void SetPaused(bool paused) const;
  void Stop() const;

 private:
  bool Live() const;

  int channel_ = 0;
  long serial_ = 0;
};

// In seconds; nothing when the file is missing or damaged. It needs no device.
std::optional<float> Duration(const std::string& file);

}  // namespace dravok::mixer
