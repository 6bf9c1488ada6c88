/*
 * Turns a fraction of tween time into eased progress through one switch over Ease. The power eases
 * share three helpers and the bounce eases share one, while the rest are written out in their
 * cases. A single flag for the whole program is read on each Evaluate call, so changing it affects
 * tweens already running from their next evaluation.
 */
#include "tween/ease.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness; n is d squared, so the first reaches 1 at t = 1/d. Each later
// arc shifts t to its own middle and adds the height of its lowest point. For t = 0.5 the second
// arc gives 7.5625 * 0.0455² + 0.75, about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In/Out/InOut of a power curve.
float InPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
float OutPow(float t, int p) { return 1 - std::pow(1 - t, static_cast<float>(p)); }
// The factor 2^(p-1) makes the first half end at 0.5: for p = 3, 4 * 0.5³ = 0.5, where the second
// half takes over.
float InOutPow(float t, int p) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(p - 1)) * std::pow(t, static_cast<float>(p))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(p)) / 2;
}
bool calmMotion = false;

// The eases that leave 0..1 or bounce, as their calm stand-ins.
Ease Calm(Ease ease) {
  switch (ease) {
    case Ease::InBack:
    case Ease::InElastic:
    case Ease::InBounce: return Ease::InCubic;
    case Ease::OutBack:
    case Ease::OutElastic:
    case Ease::OutBounce: return Ease::OutCubic;
    case Ease::InOutBack:
    case Ease::InOutElastic:
    case Ease::InOutBounce: return Ease::InOutCubic;
    default: return ease;
  }
}
}  // namespace

void SetCalmMotion(bool calm) { calmMotion = calm; }
bool CalmMotion() { return calmMotion; }

float Evaluate(Ease ease, float t) {
  // Swapped before the switch, so the Back, Elastic and Bounce cases run only with calm motion
  // off.
  if (calmMotion) ease = Calm(ease);
  constexpr float c1 = BackOvershoot;
  constexpr float c2 = c1 * 1.525f;
  constexpr float c3 = c1 + 1;
  constexpr float elasticPeriod = 2 * Pi / 3;
  constexpr float elasticPeriodInOut = 2 * Pi / 4.5f;
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Without the test the value at 0 would be 2^-10, about 0.001, and not 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // fmax keeps the root real if t strays above 1; a negative argument would give NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::fmax(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
    // Dips to about -0.1 near t = 0.42, then reaches c3 - c1 = 1 at t = 1.
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * elasticPeriod);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * elasticPeriod) + 1;
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // At t = 0.5 the sine is -1 and the power is 1, so both halves meet at 0.5.
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * elasticPeriodInOut)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * elasticPeriodInOut)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half is a whole bounce at double speed and half height.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace tween
