#pragma once
// Sound through the browser's Web Audio: AudioMixer::Mix fills blocks of stereo samples on the
// page's main thread, between frames (the browser never runs it inside a frame, so the mixer's
// lock is never contended), about a tenth of a second ahead, and an AudioWorklet plays them
// (where the page has no worklet, pages not served securely, buffer sources queued back to back
// on the context's clock do). Browsers keep an audio context silent until the player has touched the page: the
// context is made on the first press or key and resumed on every later one, so the game plays
// silent until then and carries on silent where the page has no Web Audio. A hidden page is
// silent: the context is suspended while it is hidden and resumed when it shows again.
#include <cstdint>
#include <vector>

#include "engine/platform/audio_device.h"

namespace platform {

class WebAudioDevice : public engine::IAudioDevice {
 public:
  WebAudioDevice() = default;
  WebAudioDevice(const WebAudioDevice&) = delete;
  WebAudioDevice& operator=(const WebAudioDevice&) = delete;
  ~WebAudioDevice() override;

  /** Arms the device: the context opens on the page's first press or key. */
  bool Start() override;
  void Stop() override;
  bool IsRunning() const override { return running; }

  /** Fills the node's block: frames stereo frames at sampleRate, returned interleaved. */
  const float* Fill(int frames, int sampleRate);
  std::uint64_t BuffersMixed() const { return buffersMixed; }

 private:
  std::vector<float> block;
  std::uint64_t buffersMixed = 0;
  bool running = false;
};

}  // namespace platform
