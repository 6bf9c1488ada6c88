#pragma once
// The one ear of the game: a master volume over every source (the sound switch sets it to 0 or 1)
// and a pause that freezes all playback. The pause is held for reasons (the window lost focus,
// the app went to the background, an advertisement shows, a plain pause): playback resumes only
// when no reason holds it, so one reason ending never resumes under another. Set on the main
// thread, read by the mixer thread.
#include <atomic>

namespace engine {

enum class AudioPauseReason : unsigned {
  Manual = 1u << 0,
  Focus = 1u << 1,
  Background = 1u << 2,
  Advertisement = 1u << 3,
};

class AudioListener {
 public:
  static float Volume() { return volume.load(std::memory_order_relaxed); }
  /** Clamped to 0..1. */
  static void SetVolume(float value) { volume.store(value < 0 ? 0 : (value > 1 ? 1 : value), std::memory_order_relaxed); }
  /** True while any reason holds the pause. While paused the mixer outputs silence and no source
   *  advances. */
  static bool Pause() { return reasons.load(std::memory_order_relaxed) != 0; }
  /** Holds or lifts the plain pause (the other reasons are left as they are). */
  static void SetPause(bool value) { SetPaused(AudioPauseReason::Manual, value); }
  static void SetPaused(AudioPauseReason reason, bool value) {
    const unsigned bit = static_cast<unsigned>(reason);
    if (value)
      reasons.fetch_or(bit, std::memory_order_relaxed);
    else
      reasons.fetch_and(~bit, std::memory_order_relaxed);
  }
  static bool IsPausedBy(AudioPauseReason reason) {
    return (reasons.load(std::memory_order_relaxed) & static_cast<unsigned>(reason)) != 0;
  }
  /** Full volume and no pause (tests). */
  static void Reset() {
    volume.store(1.0f, std::memory_order_relaxed);
    reasons.store(0, std::memory_order_relaxed);
  }

 private:
  static inline std::atomic<float> volume{1.0f};
  static inline std::atomic<unsigned> reasons{0};
};

}  // namespace engine
