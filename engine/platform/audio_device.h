#pragma once
// What the engine needs from a sound output. The device pulls samples from AudioMixer::Mix on its
// own thread; see engine/audio/audio_mixer.h for the locking rule.

namespace engine {

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  /** Opens the output and starts pulling; false when there is no sound device (the game then
   *  carries on silent). */
  virtual bool Start() = 0;
  /** Stops pulling; after it returns Mix is no longer called. Safe to call twice. */
  virtual void Stop() = 0;
  virtual bool IsRunning() const = 0;
  /** Called once per frame with the real frame time. A device with a thread of its own ignores
   *  it; one without mixes that much sound here, so sounds end as they would on a sound card. */
  virtual void Pump(double /*seconds*/) {}
};

}  // namespace engine
