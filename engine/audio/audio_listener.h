#pragma once
// The one ear of the game: a master volume over every source (the sound switch sets it to 0 or 1)
// and a pause that freezes all playback. Set on the main thread, read by the mixer thread.
#include <atomic>

namespace engine {

class AudioListener {
 public:
  static float Volume() { return volume.load(std::memory_order_relaxed); }
  /** Clamped to 0..1. */
  static void SetVolume(float value) { volume.store(value < 0 ? 0 : (value > 1 ? 1 : value), std::memory_order_relaxed); }
  static bool Pause() { return paused.load(std::memory_order_relaxed); }
  /** While paused the mixer outputs silence and no source advances. */
  static void SetPause(bool value) { paused.store(value, std::memory_order_relaxed); }

 private:
  static inline std::atomic<float> volume{1.0f};
  static inline std::atomic<bool> paused{false};
};

}  // namespace engine
