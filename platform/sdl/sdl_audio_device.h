#pragma once
// The sound card through SDL: 48 kHz stereo float, filled by engine::AudioMixer::Mix on SDL's
// audio thread. With no device (no sound card, no audio driver) Start says so once and the game
// carries on silent.
#include <atomic>
#include <cstdint>

#include "engine/platform/audio_device.h"

namespace platform {

class SdlAudioDevice : public engine::IAudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  bool Start() override;
  void Stop() override;
  bool IsRunning() const override { return device != 0; }
  /** Holds the sound card while the game's sound is paused (no focus, in the background, an
   *  advertisement), so it stops pulling silence, and lets it go again when the pause ends. */
  void Pump(double seconds) override;
  bool DevicePaused() const { return devicePaused; }

  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }
  /** Buffers the device has pulled since Start (tests watch the callback run). */
  std::uint64_t BuffersMixed() const { return buffersMixed.load(); }

 private:
  static void Callback(void* self, std::uint8_t* stream, int length);

  std::uint32_t device = 0;
  bool subsystemStarted = false;
  bool failureLogged = false;
  bool devicePaused = false;
  int sampleRate = 48000;
  int channels = 2;
  std::atomic<std::uint64_t> buffersMixed{0};
};

}  // namespace platform
