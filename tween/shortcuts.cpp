/*
 * Builds tweens that move, turn, scale, punch, shake or send a Transform along a path. Each
 * shortcut pairs a getter and a setter of the transform with an end value, offset keys or
 * waypoints, and the resulting tween goes through detail::Launch, which ties it to the transform
 * and its game object and hands it to the manager. Keys of punches and shakes are worked out at
 * the call, before their tween exists. The accessors hold a plain Transform pointer, so they rely
 * on the link set in Launch to end the tween when the object is destroyed.
 */
#include "tween/shortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tween/ease.h"
#include "tween/keyframe_tween.h"
#include "tween/tween_manager.h"
#include "tween/tween_target_guard.h"
#include "tween/tweener.h"

namespace tween {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace detail {

// Target and link are set before Add, so the manager receives a tween that can already be found by
// target and ended with its object.
TweenPtr Launch(TweenPtr tween, const void* target, engine::GameObject& object) {
  tween->SetTarget(target);
  tween->SetLink(object);
  TweenManager::Get().Add(tween);
  return tween;
}

namespace {
// Number of steps between keys: 10 swings per second for 0.5 s give 5. The floor of 2 leaves at
// least one swing between the two zero keys and keeps the divisor in Fade from being 0.
int KeyCount(float duration, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}
// Swing i of n (from 1) keeps this much of the full strength.
float Fade(int i, int n) { return static_cast<float>(n - i) / static_cast<float>(n - 1); }
}  // namespace

// The n + 1 keys begin and end at zero. With n = 5, a punch of 1 and elasticity 1 they are 0, 1,
// -0.75, 0.5, -0.25, 0.
std::vector<Vector3> PunchKeys(Vector3 punch, float duration, int vibrato, float elasticity) {
  // Calm motion keeps the punch's time (whatever waits for it still waits) but not its swing.
  if (CalmMotion()) punch = Vector3(0);
  const int n = KeyCount(duration, vibrato);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> keys;
  keys.reserve(static_cast<std::size_t>(n + 1));
  keys.push_back(Vector3(0));
  // Odd swings go out along the punch, even ones go back scaled by elasticity; at elasticity 0 the
  // even keys sit on the start.
  for (int i = 1; i < n; ++i) keys.push_back(punch * Fade(i, n) * (i % 2 == 1 ? 1.0f : -elasticity));
  keys.push_back(Vector3(0));
  return keys;
}

// The angle picks a direction in the XY plane, which strength.x and strength.y stretch into an
// ellipse, while z gets its own random share. As with a punch, zero keys at both ends bring the
// value home.
std::vector<Vector3> ShakeKeys(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  const int n = KeyCount(duration, vibrato);
  // 0 keeps the XY swings on one line through the start, alternating sides; 180 lets each one head
  // in any direction.
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  engine::Random& random = engine::Random::Global();
  std::vector<Vector3> keys;
  keys.reserve(static_cast<std::size_t>(n + 1));
  keys.push_back(Vector3(0));
  // The first swing has no earlier one to turn back from, so its direction is free.
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 1; i < n; ++i) {
    // Each shake heads roughly back across the start, turned by up to `randomness`.
    if (i > 1) angle += 180 + random.Range(-randomness, randomness);
    const float radians = angle * 3.14159265358979f / 180;
    const float depth = random.Range(-1.0f, 1.0f);
    const float amount = fadeOut ? Fade(i, n) : 1.0f;
    // Fading scales all three axes alike: the first swing keeps full strength and the last one 1 /
    // (n - 1) of it.
    keys.push_back(Vector3(std::cos(radians) * strength.x, std::sin(radians) * strength.y, depth * strength.z) * amount);
  }
  keys.push_back(Vector3(0));
  return keys;
}

}  // namespace detail

namespace {
// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <typename T>
TweenPtr Value(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return detail::Launch(std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration), &t,
                        t.GetGameObject());
}

// The setter reads the whole position again on each write and replaces one component, so tweens of
// other axes, such as DoMoveX beside DoMoveY, can run on the same transform without undoing each
// other.
TweenPtr Axis(Transform& t, int axis, float end, float duration) {
  Transform* p = &t;
  return Value<float>(
      t, [p, axis] { return p->Position()[axis]; },
      [p, axis](float v) {
        Vector3 position = p->Position();
        position[axis] = v;
        p->SetPosition(position);
      },
      end, duration);
}

// V is the type of the animated value, while the keys stay Vector3 offsets; a rotation is thus
// read and written as a Quaternion but punched or shaken in Euler degrees.
template <typename V>
TweenPtr Keyframes(Transform& t, std::function<V()> get, std::function<void(V)> set, std::vector<Vector3> keys,
                   float duration) {
  return detail::Launch(
      std::make_shared<KeyframeTween<V, Vector3>>(std::move(get), std::move(set), std::move(keys), duration), &t,
      t.GetGameObject());
}

std::function<Vector3()> LocalPosition(Transform* p) {
  return [p] { return p->LocalPosition(); };
}
std::function<void(Vector3)> SetLocalPosition(Transform* p) {
  return [p](Vector3 v) { p->SetLocalPosition(v); };
}
std::function<Quaternion()> LocalRotation(Transform* p) {
  return [p] { return p->LocalRotation(); };
}
std::function<void(Quaternion)> SetLocalRotation(Transform* p) {
  return [p](Quaternion q) { p->SetLocalRotation(q); };
}
std::function<Vector3()> LocalScale(Transform* p) {
  return [p] { return p->LocalScale(); };
}
std::function<void(Vector3)> SetLocalScale(Transform* p) {
  return [p](Vector3 v) { p->SetLocalScale(v); };
}
}  // namespace

TweenPtr DoMove(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Value<Vector3>(t, [p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration);
}
TweenPtr DoMoveX(Transform& t, float end, float duration) { return Axis(t, 0, end, duration); }
TweenPtr DoMoveY(Transform& t, float end, float duration) { return Axis(t, 1, end, duration); }
TweenPtr DoMoveZ(Transform& t, float end, float duration) { return Axis(t, 2, end, duration); }

TweenPtr DoLocalMove(Transform& t, Vector3 end, float duration) {
  return Value<Vector3>(t, LocalPosition(&t), SetLocalPosition(&t), end, duration);
}

// The angles become a single orientation before the tween is made, so whole turns are lost: an end
// of 360 degrees is the same as 0.
TweenPtr DoRotate(Transform& t, Vector3 endEuler, float duration) {
  return DoRotateQuaternion(t, engine::EulerToQuaternion(endEuler), duration);
}
TweenPtr DoRotateQuaternion(Transform& t, Quaternion end, float duration) {
  Transform* p = &t;
  return Value<Quaternion>(t, [p] { return p->Rotation(); }, [p](Quaternion q) { p->SetRotation(q); }, end, duration);
}
TweenPtr DoLocalRotate(Transform& t, Vector3 endEuler, float duration) {
  return DoLocalRotateQuaternion(t, engine::EulerToQuaternion(endEuler), duration);
}
TweenPtr DoLocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
  return Value<Quaternion>(t, LocalRotation(&t), SetLocalRotation(&t), end, duration);
}

TweenPtr DoScale(Transform& t, float end, float duration) { return DoScale(t, Vector3(end), duration); }
TweenPtr DoScale(Transform& t, Vector3 end, float duration) {
  return Value<Vector3>(t, LocalScale(&t), SetLocalScale(&t), end, duration);
}

// Calm motion is looked up in PunchKeys while the tween is being built, so a later change of that
// setting does not reach a punch already made.
TweenPtr DoPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Keyframes<Vector3>(t, LocalPosition(&t), SetLocalPosition(&t),
                            detail::PunchKeys(punch, duration, vibrato, elasticity), duration);
}
TweenPtr DoPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Keyframes<Quaternion>(t, LocalRotation(&t), SetLocalRotation(&t),
                               detail::PunchKeys(punch, duration, vibrato, elasticity), duration);
}
TweenPtr DoPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Keyframes<Vector3>(t, LocalScale(&t), SetLocalScale(&t),
                            detail::PunchKeys(punch, duration, vibrato, elasticity), duration);
}

// The random keys are drawn once, here, so looping or restarting the tween does not draw new ones;
// call the shortcut again for a different shake.
TweenPtr DoShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Keyframes<Vector3>(t, LocalPosition(&t), SetLocalPosition(&t),
                            detail::ShakeKeys(strength, duration, vibrato, randomness, fadeOut), duration);
}
TweenPtr DoShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DoShakePosition(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
TweenPtr DoShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Keyframes<Quaternion>(t, LocalRotation(&t), SetLocalRotation(&t),
                               detail::ShakeKeys(strength, duration, vibrato, randomness, fadeOut), duration);
}
TweenPtr DoShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Keyframes<Vector3>(t, LocalScale(&t), SetLocalScale(&t),
                            detail::ShakeKeys(strength, duration, vibrato, randomness, fadeOut), duration);
}

// Paths have their own tween type, so this goes to Launch directly instead of through Value or
// Keyframes. The waypoints are taken by value and moved on into the tween.
TweenPtr DoPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  Transform* p = &t;
  return detail::Launch(std::make_shared<PathTween>([p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); },
                                                    std::move(waypoints), duration, type, resolution),
                        &t, t.GetGameObject());
}
TweenPtr DoLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  return detail::Launch(std::make_shared<PathTween>(LocalPosition(&t), SetLocalPosition(&t), std::move(waypoints),
                                                    duration, type, resolution),
                        &t, t.GetGameObject());
}

}  // namespace tween
