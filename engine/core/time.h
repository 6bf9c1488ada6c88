#pragma once
// Frame time. Scaled time follows the global time scale (slow motion slows everything on it);
// unscaled time follows the real clock. The frame loop advances it once per frame.

namespace engine {

class Time {
 public:
  /** Scaled seconds of the current frame. */
  static float DeltaTime() { return deltaTime; }
  /** Real seconds of the current frame, capped at MaximumDeltaTime. */
  static float UnscaledDeltaTime() { return unscaledDeltaTime; }
  /** Scaled seconds since start-up. */
  static double GetTime() { return time; }
  /** Real seconds since start-up. */
  static double UnscaledTime() { return unscaledTime; }
  static float TimeScale() { return timeScale; }
  static void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
  static long FrameCount() { return frameCount; }

  /** Starts a new frame that lasted realSeconds. */
  static void Advance(float realSeconds);
  /** Back to start-up state (tests). */
  static void Reset();

  static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

 private:
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline double time = 0;
  static inline double unscaledTime = 0;
  static inline float timeScale = 1;
  static inline long frameCount = 0;
};

}  // namespace engine
