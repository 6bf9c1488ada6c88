#pragma once
// Tweens of UI objects: anchored positions, sizes, colours, alphas and fill amounts.
#include "engine/math/types.h"
#include "tween/tween.h"

namespace engine {
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
}  // namespace engine

namespace tween {

TweenPtr DoAnchorPos(engine::RectTransform& rect, engine::Vector2 end, float duration);
TweenPtr DoAnchorPosX(engine::RectTransform& rect, float end, float duration);
TweenPtr DoAnchorPosY(engine::RectTransform& rect, float end, float duration);
TweenPtr DoSizeDelta(engine::RectTransform& rect, engine::Vector2 end, float duration);
/** Punch and shake of the anchored position; see DoPunchPosition and DoShakePosition. */
TweenPtr DoPunchAnchorPos(engine::RectTransform& rect, engine::Vector2 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenPtr DoShakeAnchorPos(engine::RectTransform& rect, float duration, engine::Vector2 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenPtr DoShakeAnchorPos(engine::RectTransform& rect, float duration, float strength = 100, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenPtr DoColor(engine::Graphic& graphic, engine::Color end, float duration);
/** Tweens only the alpha of the graphic's colour. */
TweenPtr DoFade(engine::Graphic& graphic, float endAlpha, float duration);
TweenPtr DoFade(engine::CanvasGroup& group, float endAlpha, float duration);
TweenPtr DoFillAmount(engine::Image& image, float end, float duration);

}  // namespace tween
