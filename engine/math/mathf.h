#pragma once
// Scalar helpers with the conventions the game's geometry was tuned with: angles in degrees,
// Sign(0) = +1, Lerp clamps its factor, Repeat/DeltaAngle wrap like the phone engine did, so
// ported formulas give the same numbers.
#include <limits>

namespace engine {

class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  /** The smallest positive float (a denormal), as the phone engine defines it. */
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  /** True when a and b differ by less than a millionth of the larger magnitude (or by ~0). */
  static bool Approximately(float a, float b);
  /** +1 for zero and positive values, -1 for negative ones. */
  static float Sign(float f);
  static float Abs(float f);
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);
  /** Rounds half to even, like the phone engine. */
  static float Round(float f);
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  /** a + (b - a) * t with t clamped to [0, 1]. */
  static float Lerp(float a, float b, float t);
  static float LerpUnclamped(float a, float b, float t);
  /** Where value lies between a and b, clamped to [0, 1]; 0 when a == b. */
  static float InverseLerp(float a, float b, float value);
  /** Steps current toward target by at most maxDelta (a negative maxDelta moves away). */
  static float MoveTowards(float current, float target, float maxDelta);
  /** Wraps t into [0, length). */
  static float Repeat(float t, float length);
  /** Bounces t between 0 and length. */
  static float PingPong(float t, float length);
  /** Shortest signed difference target - current in degrees, in (-180, 180]. */
  static float DeltaAngle(float current, float target);
  /** Lerp of angles in degrees along the shortest way; t clamped. */
  static float LerpAngle(float a, float b, float t);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  /** Hermite ease between from and to; t clamped. */
  static float SmoothStep(float from, float to, float t);
  /** Critically damped spring toward target; currentVelocity carries between calls.
   *  deltaTime < 0 means "use Time::DeltaTime()". */
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity, float deltaTime = -1.0f);
};

}  // namespace engine
