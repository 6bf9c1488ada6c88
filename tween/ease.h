#pragma once
#include <functional>

namespace tween {

/** Shapes of progress over a tween's time; the In/Out/InOut families of the classic curves. */
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Custom,  // set by SetEase(EaseFunction), e.g. an animation curve
};

/** A custom ease: progress 0..1 in, eased value out (may leave 0..1, like a curve's keys). */
using EaseFunction = std::function<float(float)>;

/** The overshoot of the Back eases. */
inline constexpr float BackOvershoot = 1.70158f;

/** Eased value of t in [0, 1]; every ease gives 0 at 0 and 1 at 1. Custom gives t. With calm
 *  motion the Back, Elastic and Bounce eases run as the Cubic ease of the same direction, so
 *  nothing overshoots or bounces. */
float Evaluate(Ease ease, float t);

/** Calm motion for players who ask for less movement: no overshooting eases (see Evaluate) and
 *  punches without their swing. Off at start-up. */
void SetCalmMotion(bool calm);
bool CalmMotion();

}  // namespace tween
