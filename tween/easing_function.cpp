/*
 * Eases a number from start to end: each function shapes the normalised time, scales the result by
 * end - start and adds start. The functions keep no state and can be called directly or picked by
 * number through GetEasingFunction. Linear and Spring clamp their time; the others use it as
 * given, so keeping it in 0..1 is up to the caller.
 */
#include "tween/easing_function.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
// About 2.595; the larger overshoot makes up for each half of the in-out curve having only half
// the change to work with.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 where the elastic swing is largest, so that end of the
// curve lands on start or end.
constexpr float ElasticShift = ElasticPeriod / 4;  // the amplitude is the change itself

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The out-bounce of a change c over 0..1.
float OutBounce(float c, float t) {
  // This is 2.75 squared, so the first arc reaches the full change exactly where the second
  // begins.
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return c * (k * t * t);
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return c * (k * t * t + 0.75f);
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return c * (k * t * t + 0.9375f);
  }
  // The last arc is centred on 2.625 / 2.75; at t = 1 it adds 0.015625 to 0.984375 and so ends on
  // c.
  t -= 2.625f / 2.75f;
  return c * (k * t * t + 0.984375f);
}
}  // namespace

float EasingFunction::EaseInQuad(float start, float end, float value) {
  return (end - start) * value * value + start;
}
float EasingFunction::EaseOutQuad(float start, float end, float value) {
  // The product value * (value - 2) runs from 0 to -1, hence the leading minus. From 10 to 20 at
  // 0.5 it gives -10 * 0.5 * -1.5 + 10 = 17.5.
  return -(end - start) * value * (value - 2) + start;
}
float EasingFunction::EaseInOutQuad(float start, float end, float value) {
  const float c = end - start;
  // Doubling gives each half its own unit of time: below 1 eases in over c / 2, the rest eases out
  // over the other c / 2.
  value *= 2;
  if (value < 1) return c / 2 * value * value + start;
  value -= 1;
  // With value now 0..1 the bracket runs from -1 to -2, so the result goes from start + c / 2 to
  // end.
  return -c / 2 * (value * (value - 2) - 1) + start;
}
float EasingFunction::EaseInCubic(float start, float end, float value) {
  return (end - start) * value * value * value + start;
}
float EasingFunction::EaseOutCubic(float start, float end, float value) {
  // Time now runs from -1 to 0, so the cube plus 1 climbs from 0 to 1 and flattens at the end.
  value -= 1;
  return (end - start) * (value * value * value + 1) + start;
}
float EasingFunction::EaseInOutCubic(float start, float end, float value) {
  const float c = end - start;
  value *= 2;
  if (value < 1) return c / 2 * value * value * value + start;
  // Subtracts 2, not 1 as in the quadratic version: the second half needs time from -1 to 0, where
  // the cube plus 2 goes from 1 to 2.
  value -= 2;
  return c / 2 * (value * value * value + 2) + start;
}
float EasingFunction::EaseInQuart(float start, float end, float value) {
  return (end - start) * value * value * value * value + start;
}
float EasingFunction::EaseOutQuart(float start, float end, float value) {
  value -= 1;
  // An even power loses the sign of the shifted time, so unlike the cubic and quintic forms this
  // one subtracts 1 and negates.
  return -(end - start) * (value * value * value * value - 1) + start;
}
float EasingFunction::EaseInOutQuart(float start, float end, float value) {
  const float c = end - start;
  value *= 2;
  if (value < 1) return c / 2 * value * value * value * value + start;
  value -= 2;
  return -c / 2 * (value * value * value * value - 2) + start;
}
float EasingFunction::EaseInQuint(float start, float end, float value) {
  return (end - start) * value * value * value * value * value + start;
}
float EasingFunction::EaseOutQuint(float start, float end, float value) {
  value -= 1;
  return (end - start) * (value * value * value * value * value + 1) + start;
}
float EasingFunction::EaseInOutQuint(float start, float end, float value) {
  const float c = end - start;
  value *= 2;
  if (value < 1) return c / 2 * value * value * value * value * value + start;
  value -= 2;
  return c / 2 * (value * value * value * value * value + 2) + start;
}
float EasingFunction::EaseInSine(float start, float end, float value) {
  const float c = end - start;
  // The cosine falls from 1 to 0, so the negated term starts at -c and the added c cancels it.
  return -c * std::cos(value * (Pi / 2)) + c + start;
}
float EasingFunction::EaseOutSine(float start, float end, float value) {
  return (end - start) * std::sin(value * (Pi / 2)) + start;
}
float EasingFunction::EaseInOutSine(float start, float end, float value) {
  return -(end - start) / 2 * (std::cos(Pi * value) - 1) + start;
}
float EasingFunction::EaseInExpo(float start, float end, float value) {
  return (end - start) * std::pow(2.0f, 10 * (value - 1)) + start;
}
float EasingFunction::EaseOutExpo(float start, float end, float value) {
  return (end - start) * (1 - std::pow(2.0f, -10 * value)) + start;
}
float EasingFunction::EaseInOutExpo(float start, float end, float value) {
  const float c = end - start;
  value *= 2;
  // Like the one-sided versions it has no special case at the ends: it starts c / 2048 above start
  // and stops c / 2048 short of end.
  if (value < 1) return c / 2 * std::pow(2.0f, 10 * (value - 1)) + start;
  value -= 1;
  return c / 2 * (2 - std::pow(2.0f, -10 * value)) + start;
}
float EasingFunction::EaseInCirc(float start, float end, float value) {
  // Needs value within -1..1; beyond that the root's argument is negative and the result is NaN.
  return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}
float EasingFunction::EaseOutCirc(float start, float end, float value) {
  value -= 1;
  return (end - start) * std::sqrt(1 - value * value) + start;
}
float EasingFunction::EaseInOutCirc(float start, float end, float value) {
  const float c = end - start;
  value *= 2;
  if (value < 1) return -c / 2 * (std::sqrt(1 - value * value) - 1) + start;
  value -= 2;
  // The shifted time runs from -1 to 0, so the root grows from 0 to 1 and the result from the
  // midpoint to end.
  return c / 2 * (std::sqrt(1 - value * value) + 1) + start;
}
float EasingFunction::Linear(float start, float end, float value) {
  return start + (end - start) * Clamp01(value);
}
float EasingFunction::Spring(float start, float end, float value) {
  // The clamp also keeps rest from going negative, which with the exponent 2.2 below would give
  // NaN.
  const float t = Clamp01(value);
  const float rest = 1 - t;
  // The sine swings faster as t grows while the power of rest damps it, and the last factor pushes
  // the curve ahead early on. At t = 0.5 f is already about 1.05; at t = 1 rest is 0, which leaves
  // exactly 1.
  const float f = (t + std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f)) * (1 + 1.2f * rest);
  return start + (end - start) * f;
}
float EasingFunction::EaseInBounce(float start, float end, float value) {
  const float c = end - start;
  // The out-bounce run backwards in time and taken from the full change.
  return c - OutBounce(c, 1 - value) + start;
}
float EasingFunction::EaseOutBounce(float start, float end, float value) {
  return OutBounce(end - start, value) + start;
}
float EasingFunction::EaseInOutBounce(float start, float end, float value) {
  const float c = end - start;
  // Runs the half with a start of 0, so that the 0.5 scales only the change; the real start is
  // added afterwards. For c = 10 and value 0.25 the inner call gives 2.34375, so the result is
  // start + 1.171875.
  if (value < 0.5f) return EaseInBounce(0, c, value * 2) * 0.5f + start;
  return EaseOutBounce(0, c, value * 2 - 1) * 0.5f + c * 0.5f + start;
}
float EasingFunction::EaseInBack(float start, float end, float value) {
  constexpr float s = BackOvershoot;
  return (end - start) * value * value * ((s + 1) * value - s) + start;
}
float EasingFunction::EaseOutBack(float start, float end, float value) {
  constexpr float s = BackOvershoot;
  value -= 1;
  return (end - start) * (value * value * ((s + 1) * value + s) + 1) + start;
}
float EasingFunction::EaseInOutBack(float start, float end, float value) {
  constexpr float s = BackOvershootInOut;
  const float c = end - start;
  value *= 2;
  if (value < 1) return c / 2 * (value * value * ((s + 1) * value - s)) + start;
  value -= 2;
  return c / 2 * (value * value * ((s + 1) * value + s) + 2) + start;
}
float EasingFunction::EaseInElastic(float start, float end, float value) {
  const float c = end - start;
  // Exact tests pin both ends: at 0 the formula alone would give start - c / 2048.
  if (value == 0) return start;
  if (value == 1) return end;
  value -= 1;
  return -(c * std::pow(2.0f, 10 * value) * std::sin((value - ElasticShift) * (2 * Pi) / ElasticPeriod)) + start;
}
float EasingFunction::EaseOutElastic(float start, float end, float value) {
  const float c = end - start;
  if (value == 0) return start;
  if (value == 1) return end;
  return c * std::pow(2.0f, -10 * value) * std::sin((value - ElasticShift) * (2 * Pi) / ElasticPeriod) + c + start;
}
float EasingFunction::EaseInOutElastic(float start, float end, float value) {
  const float c = end - start;
  if (value == 0) return start;
  value *= 2;
  // Compared after the doubling, so 2 stands for an input of 1.
  if (value == 2) return end;
  const float a = value - 1;
  const float angle = (a - ElasticShift) * (2 * Pi) / ElasticPeriod;
  if (value < 1) return -0.5f * (c * std::pow(2.0f, 10 * a) * std::sin(angle)) + start;
  // At a = 0 the sine is -1, so this half begins at start + c / 2, where the other one ends.
  return c * std::pow(2.0f, -10 * a) * std::sin(angle) * 0.5f + c + start;
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
  // Indexed by the number of the ease, so the entries must stand in the order of the Ease
  // enumeration. A new ease needs its entry here at the same place and a larger EaseCount.
  static constexpr std::array<Function, EaseCount> functions = {
      &EaseInQuad,   &EaseOutQuad,   &EaseInOutQuad,  &EaseInCubic,     &EaseOutCubic,    &EaseInOutCubic,
      &EaseInQuart,  &EaseOutQuart,  &EaseInOutQuart, &EaseInQuint,     &EaseOutQuint,    &EaseInOutQuint,
      &EaseInSine,   &EaseOutSine,   &EaseInOutSine,  &EaseInExpo,      &EaseOutExpo,     &EaseInOutExpo,
      &EaseInCirc,   &EaseOutCirc,   &EaseInOutCirc,  &Linear,          &Spring,          &EaseInBounce,
      &EaseOutBounce, &EaseInOutBounce, &EaseInBack,  &EaseOutBack,     &EaseInOutBack,   &EaseInElastic,
      &EaseOutElastic, &EaseInOutElastic,
  };
  const int index = static_cast<int>(ease);
  // Any int can be cast to Ease, including one read from an asset, so the range is tested before
  // indexing; callers must expect nullptr.
  if (index < 0 || index >= EaseCount) return nullptr;
  return functions[static_cast<std::size_t>(index)];
}

}  // namespace tween
