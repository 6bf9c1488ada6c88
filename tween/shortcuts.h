#pragma once
// Tweens of scene objects. Each sets the animated object as the tween's target (for
// KillTweensOf) and links the tween to the object's life, so a destroyed object is never touched.
#include <vector>

#include "engine/math/types.h"
#include "tween/path_tween.h"
#include "tween/tween.h"

namespace engine {
class Transform;
}

namespace tween {

TweenPtr DoMove(engine::Transform& t, engine::Vector3 end, float duration);
TweenPtr DoMoveX(engine::Transform& t, float end, float duration);
TweenPtr DoMoveY(engine::Transform& t, float end, float duration);
TweenPtr DoMoveZ(engine::Transform& t, float end, float duration);
TweenPtr DoLocalMove(engine::Transform& t, engine::Vector3 end, float duration);
/** World rotation to Euler angles in degrees, the short way. */
TweenPtr DoRotate(engine::Transform& t, engine::Vector3 endEuler, float duration);
TweenPtr DoRotateQuaternion(engine::Transform& t, engine::Quaternion end, float duration);
TweenPtr DoLocalRotate(engine::Transform& t, engine::Vector3 endEuler, float duration);
TweenPtr DoLocalRotateQuaternion(engine::Transform& t, engine::Quaternion end, float duration);
/** Local scale. */
TweenPtr DoScale(engine::Transform& t, float end, float duration);
TweenPtr DoScale(engine::Transform& t, engine::Vector3 end, float duration);

/** Punches the local position by `punch` and springs back to where it was. vibrato: swings per
 *  second; elasticity 0..1: how far it swings back past the start (0 = never). */
TweenPtr DoPunchPosition(engine::Transform& t, engine::Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
/** Punch of the local rotation, in Euler degrees. */
TweenPtr DoPunchRotation(engine::Transform& t, engine::Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenPtr DoPunchScale(engine::Transform& t, engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
/** Shakes the local position within `strength` per axis and settles back. vibrato: shakes per
 *  second; randomness 0..180 degrees: how far each shake turns away from straight back. */
TweenPtr DoShakePosition(engine::Transform& t, float duration, engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenPtr DoShakePosition(engine::Transform& t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
/** Shake of the local rotation, strength in Euler degrees. */
TweenPtr DoShakeRotation(engine::Transform& t, float duration, engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenPtr DoShakeScale(engine::Transform& t, float duration, engine::Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

/** Moves along waypoints in world space; see PathType for how Bézier waypoints are given. */
TweenPtr DoPath(engine::Transform& t, std::vector<engine::Vector3> waypoints, float duration,
                PathType type = PathType::CubicBezier, int resolution = 10);
TweenPtr DoLocalPath(engine::Transform& t, std::vector<engine::Vector3> waypoints, float duration,
                     PathType type = PathType::CubicBezier, int resolution = 10);

namespace detail {
/** Sets target and link and hands the tween to the manager: what every shortcut does. */
TweenPtr Launch(TweenPtr tween, const void* target, engine::GameObject& object);
/** The offsets of a punch: out, back past the start by elasticity, smaller each swing, home. */
std::vector<engine::Vector3> PunchKeys(engine::Vector3 punch, float duration, int vibrato, float elasticity);
/** The offsets of a shake: random turns within strength, fading out when asked, home at the end. */
std::vector<engine::Vector3> ShakeKeys(engine::Vector3 strength, float duration, int vibrato, float randomness,
                                       bool fadeOut);
}  // namespace detail

}  // namespace tween
