/*
 * Builds tweens for UI components from small getter and setter lambdas and hands them to
 * detail::Launch together with the component's address and its game object. Single values go
 * through a Tweener; punches and shakes are first turned into a list of keys and go through a
 * KeyframeTween. The lambdas hold raw pointers that own nothing, so they must not run once the
 * component is gone.
 */
#include "tween/ui_shortcuts.h"

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tween/keyframe_tween.h"
#include "tween/shortcuts.h"
#include "tween/tweener.h"

namespace tween {

using engine::Vector2;
using engine::Vector3;

namespace {
// Callers name T, since lambdas cannot deduce it; Owner is deduced and needs a GetGameObject
// method.
template <typename T, typename Owner>
TweenPtr Value(Owner& owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return detail::Launch(std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration), &owner,
                        owner.GetGameObject());
}

// Axis 0 is x and 1 is y.
TweenPtr AnchorAxis(engine::RectTransform& rect, int axis, float end, float duration) {
  engine::RectTransform* r = &rect;
  return Value<float>(
      rect, [r, axis] { return r->AnchoredPosition()[axis]; },
      [r, axis](float v) {
        // Reads the position afresh at each step, so an x tween and a y tween can run together: at
        // (10, 20), v = 15 on axis 0 writes (15, 20) and keeps the current y.
        Vector2 p = r->AnchoredPosition();
        p[axis] = v;
        r->SetAnchoredPosition(p);
      },
      end, duration);
}

// The key builders work in Vector3, but an anchored position has two axes, so z is dropped; order
// and count stay the same.
std::vector<Vector2> Flatten(const std::vector<Vector3>& keys) {
  std::vector<Vector2> flat;
  flat.reserve(keys.size());
  for (const Vector3& k : keys) flat.emplace_back(k.x, k.y);
  return flat;
}

// Expects the duration that the keys were built with, as both callers pass it.
TweenPtr AnchorKeyframes(engine::RectTransform& rect, std::vector<Vector2> keys, float duration) {
  engine::RectTransform* r = &rect;
  return detail::Launch(std::make_shared<KeyframeTween<Vector2, Vector2>>(
                            [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
                            std::move(keys), duration),
                        &rect, rect.GetGameObject());
}
}  // namespace

TweenPtr DoAnchorPos(engine::RectTransform& rect, Vector2 end, float duration) {
  engine::RectTransform* r = &rect;
  return Value<Vector2>(
      rect, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
}
TweenPtr DoAnchorPosX(engine::RectTransform& rect, float end, float duration) { return AnchorAxis(rect, 0, end, duration); }
TweenPtr DoAnchorPosY(engine::RectTransform& rect, float end, float duration) { return AnchorAxis(rect, 1, end, duration); }

TweenPtr DoSizeDelta(engine::RectTransform& rect, Vector2 end, float duration) {
  engine::RectTransform* r = &rect;
  return Value<Vector2>(rect, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration);
}

TweenPtr DoPunchAnchorPos(engine::RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity) {
  return AnchorKeyframes(rect, Flatten(detail::PunchKeys(Vector3(punch, 0), duration, vibrato, elasticity)), duration);
}

TweenPtr DoShakeAnchorPos(engine::RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                          bool fadeOut) {
  return AnchorKeyframes(
      rect, Flatten(detail::ShakeKeys(Vector3(strength, 0), duration, vibrato, randomness, fadeOut)), duration);
}
TweenPtr DoShakeAnchorPos(engine::RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut) {
  // One strength serves both axes: 100 becomes (100, 100). The Vector2 argument selects the other
  // overload, so this does not call itself.
  return DoShakeAnchorPos(rect, duration, Vector2(strength), vibrato, randomness, fadeOut);
}

// Blends all four channels, so the alpha of end counts too, and a DoFade on the same graphic would
// write the same alpha.
TweenPtr DoColor(engine::Graphic& graphic, engine::Color end, float duration) {
  engine::Graphic* g = &graphic;
  return Value<engine::Color>(
      graphic, [g] { return g->GetColor(); }, [g](engine::Color c) { g->SetColor(c); }, end, duration);
}

TweenPtr DoFade(engine::Graphic& graphic, float endAlpha, float duration) {
  engine::Graphic* g = &graphic;
  return Value<float>(
      graphic, [g] { return g->GetColor().a; },
      [g](float a) {
        // Takes the current colour again at each step, so red, green and blue changes made during
        // the fade survive.
        engine::Color c = g->GetColor();
        c.a = a;
        g->SetColor(c);
      },
      endAlpha, duration);
}

TweenPtr DoFade(engine::CanvasGroup& group, float endAlpha, float duration) {
  engine::CanvasGroup* cg = &group;
  return Value<float>(group, [cg] { return cg->Alpha(); }, [cg](float a) { cg->SetAlpha(a); }, endAlpha, duration);
}

// Nothing here clamps v: from 0 to 1, an eased value of 1.1 would pass 1.1 to SetFillAmount.
TweenPtr DoFillAmount(engine::Image& image, float end, float duration) {
  engine::Image* i = &image;
  return Value<float>(image, [i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration);
}

}  // namespace tween
