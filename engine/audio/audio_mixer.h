#pragma once
// Mixes every playing audio source into an output buffer. Threading: the sound device calls Mix on
// its own thread; Mix holds Mutex() while it reads and advances the sources, and every AudioSource
// operation takes the same lock, so the main thread and the device never see a half-made change.
// Everything else about audio is main-thread only. The headless backend and tests call Mix
// directly.
#include <mutex>

namespace engine {

class AudioSource;

class AudioMixer {
 public:
  /** Writes frames x channels interleaved samples to out (overwriting it): every active source's
   *  clip and one-shots resampled to sampleRate, scaled by its volume and the listener volume,
   *  summed, then kept inside -1..1 by the limiter. Sources advance by the mixed time; a clip that
   *  ends stops its source unless it loops. Allocates nothing. */
  static void Mix(float* out, int frames, int channels, int sampleRate);
  /** The limiter at the end of the mix: a sum whose peaks stay under LimiterCeiling passes
   *  untouched; a louder one is turned down at once to the ceiling, held there while the peaks
   *  go on, and given back slowly, so a steady loud mix keeps one steady level instead of pumping
   *  with every wave. */
  static constexpr float LimiterCeiling = 0.95f;
  static constexpr float LimiterHoldSeconds = 0.05f;
  static constexpr float LimiterReleaseSeconds = 0.3f;
  /** The limiter's gain now (1 when it is not turning anything down). */
  static float LimiterGain();
  /** Forgets what the limiter was doing (a new device, or a test). */
  static void ResetLimiter();
  /** The lock shared by Mix and every AudioSource operation. */
  static std::mutex& Mutex();
  /** Sources that are active and enabled (playing or not). */
  static int SourceCount();

 private:
  friend class AudioSource;
  static void Register(AudioSource* source);
  static void Unregister(AudioSource* source);
};

}  // namespace engine
