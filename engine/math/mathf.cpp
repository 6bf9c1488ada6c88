/*
 * Scalar maths for interpolation, wrapping and angles. The angle functions build on DeltaAngle,
 * which builds on Repeat, so a change to Repeat's wrapping reaches them all. Only SmoothDamp
 * touches outside state: the caller's velocity and, on request, the frame time.
 */
#include "engine/math/mathf.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

bool Mathf::Approximately(float a, float b) {
  // The relative tolerance vanishes near zero, so a few denormal steps serve as the floor; without
  // it the strict < would make 0 differ from 0.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
float Mathf::Abs(float f) { return std::fabs(f); }

float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// nearbyint follows the default rounding mode, which is round-half-to-even.
float Mathf::Round(float f) { return std::nearbyint(f); }
int Mathf::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
  // Avoids dividing by zero. A reversed range works: a = 10, b = 0, value = 4 gives -6 / -10 =
  // 0.6.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
  // floor rounds down, so negative t wraps upward: -30 with length 360 gives -30 + 360 = 330. The
  // clamp catches rounding just outside the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 stays 4 in the doubled period and folds back to 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 exceeds 180 and becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at the unwrapped angle, so the result may leave 0..360: 350 toward 10 by 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (deltaTime < 0.0f) deltaTime = Time::DeltaTime();
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of exp(-x), which avoids calling exp.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  // Shifts the target to match the limited gap, so maxSpeed bounds the step; originalTarget keeps
  // the real one for the overshoot test.
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
    result = originalTarget;
    // Landing on the target zeroes the velocity; the check avoids 0 / 0.
    currentVelocity = deltaTime > 0.0f ? (result - originalTarget) / deltaTime : 0.0f;
  }
  return result;
}

}  // namespace engine
