#pragma once
// Easing of plain numbers: each function takes (start, end, value) with value the normalised time
// and returns start at 0 and end at 1. Settings assets name an ease by its number in Ease, so the
// order of that enumeration is fixed. This is apart from the tweens' own eases, which shape 0..1.
#include <array>

namespace tween {

class EasingFunction {
 public:
  /** The numbers are stored in assets; never reorder. */
  enum class Ease : int {
    EaseInQuad = 0, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
  };
  static constexpr int EaseCount = 32;

  using Function = float (*)(float start, float end, float value);

  static float EaseInQuad(float start, float end, float value);
  static float EaseOutQuad(float start, float end, float value);
  static float EaseInOutQuad(float start, float end, float value);
  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);
  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);
  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);
  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);
  /** No special case at 0: the value there is start + (end - start) / 1024. */
  static float EaseInExpo(float start, float end, float value);
  /** No special case at 1: the value there is end - (end - start) / 1024. */
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);
  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);
  /** Clamps value to 0..1 first. */
  static float Linear(float start, float end, float value);
  /** Clamps value to 0..1, overshoots end and settles back on it at 1. */
  static float Spring(float start, float end, float value);
  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  static float EaseInOutElastic(float start, float end, float value);

  /** The function of an ease, or nullptr for a number outside the enumeration. */
  static Function GetEasingFunction(Ease ease);
  static Function GetEasingFunction(int ease) { return GetEasingFunction(static_cast<Ease>(ease)); }
};

}  // namespace tween
