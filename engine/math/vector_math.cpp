/*
 * Implements the engine's vector and quaternion helpers on top of glm. Templates hold the logic
 * shared by the two- and three-component overloads, and the clamped blends limit t before using
 * the same formula as their unclamped forms. Inputs too short to carry a direction are caught by
 * small thresholds before a division. Quaternion blends and angles treat q and -q as one rotation,
 * and assume unit quaternions. SmoothDamp is the one helper that carries state between calls,
 * through the caller's currentVelocity.
 */
#include "engine/math/vector_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {
constexpr float NormalizeEpsilon = 1e-5f;
// Project and ProjectOnPlane compare this with a squared length, so there it means a length of
// about 3e-8.
constexpr float SqrEpsilon = 1e-15f;

template <typename V>
V NormalizedT(V v) {
  float length = glm::length(v);
  return length > NormalizeEpsilon ? v / length : V(0.0f);
}

// Compares squares so the root is taken only when shortening is needed. (3, 4) with a limit of 2
// has sqr 25 > 4 and becomes (0.6, 0.8) * 2 = (1.2, 1.6). An infinite limit returns v unchanged.
template <typename V>
V ClampMagnitudeT(V v, float maxLength) {
  float sqr = glm::dot(v, v);
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

template <typename V>
V MoveTowardsT(V current, V target, float maxDistanceDelta) {
  V toTarget = target - current;
  float sqr = glm::dot(toTarget, toTarget);
  // Zero distance has to leave here, before the division below. The sign test matters because
  // squaring loses it: a step of -5 toward a target 3 away must move 5 further off, not land on
  // the target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + toTarget / std::sqrt(sqr) * maxDistanceDelta;
}

template <typename V>
float AngleT(V from, V to) {
  float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < SqrEpsilon) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

/** Any unit vector perpendicular to v (v non-zero). */
Vector3 Perpendicular(Vector3 v) {
  // Crossing with a nearly parallel axis would give almost zero, so Right is swapped for Up once x
  // makes up 90% of the length.
  Vector3 other = std::fabs(v.x) < 0.9f * glm::length(v) ? Vectors::Right : Vectors::Up;
  return glm::normalize(glm::cross(v, other));
}

float QuaternionDot(Quaternion a, Quaternion b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }
Vector3 Normalized(Vector3 v) { return NormalizedT(v); }
Vector2 Normalized(Vector2 v) { return NormalizedT(v); }
Vector3 ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeT(v, maxLength); }
Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeT(v, maxLength); }

Vector3 Project(Vector3 v, Vector3 onNormal) {
  float sqr = glm::dot(onNormal, onNormal);
  if (sqr < SqrEpsilon) return Vectors::Zero;
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives 6
  // / 4 = 1.5, hence (3, 0, 0).
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  float sqr = glm::dot(planeNormal, planeNormal);
  if (sqr < SqrEpsilon) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

// Expects a unit normal, since its length is not divided out. (1, -1, 0) against (0, 1, 0) has dot
// -1 and becomes (1, 1, 0).
Vector3 Reflect(Vector3 inDirection, Vector3 normal) {
  return inDirection - 2.0f * glm::dot(normal, inDirection) * normal;
}

float Angle(Vector3 from, Vector3 to) { return AngleT(from, to); }
float Angle(Vector2 from, Vector2 to) { return AngleT(from, to); }

// The axis only decides the sign; the size is the full angle between the two vectors, not the
// angle as projected onto the plane across the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  float lengthA = glm::length(a), lengthB = glm::length(b);
  if (lengthA < NormalizeEpsilon || lengthB < NormalizeEpsilon) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / lengthA, dirB = b / lengthB;
  float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  float cosine = std::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
  // Nearly equal directions have a cross product too short to give a reliable axis, and a straight
  // blend is indistinguishable there.
  if (cosine > 0.9999f) return Normalized(LerpUnclamped(dirA, dirB, t)) * length;
  // Opposite directions have no unique axis either, so an arbitrary perpendicular one carries the
  // half turn.
  Vector3 axis = cosine < -0.9999f ? Perpendicular(dirA) : glm::normalize(glm::cross(dirA, dirB));
  float angle = std::acos(cosine) * Mathf::Rad2Deg;
  return (AngleAxis(angle * t, axis) * dirA) * length;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return MoveTowardsT(current, target, maxDistanceDelta);
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return MoveTowardsT(current, target, maxDistanceDelta);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  if (deltaTime < 0.0f) deltaTime = Time::DeltaTime();
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of exp(-x), which stays stable for long frames.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 originalTarget = target;
  // Capping the distance still to cover is what limits the speed; the target is then moved to
  // match the shortened distance, and the real one is kept for the overshoot test.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 result = target + (change + temp) * decay;
  // Never overshoot the target.
  if (glm::dot(originalTarget - current, result - originalTarget) > 0.0f) {
    // Clearing the velocity keeps the next call from carrying on past the target.
    result = originalTarget;
    currentVelocity = Vectors::Zero;
  }
  return result;
}

bool Approximately(Vector3 a, Vector3 b, float tolerance) {
  Vector3 d = a - b;
  return glm::dot(d, d) < tolerance * tolerance;
}
bool Approximately(Vector2 a, Vector2 b, float tolerance) {
  Vector2 d = a - b;
  return glm::dot(d, d) < tolerance * tolerance;
}

// The dot product is the cosine of half the angle, hence the doubling: identity against a 90
// degree turn gives 0.7071, 45 degrees, then 90. Rotations within about 0.16 degrees return
// exactly 0, which RotateTowards relies on.
float Angle(Quaternion a, Quaternion b) {
  float dot = std::min(std::fabs(QuaternionDot(a, b)), 1.0f);
  if (dot > 1.0f - 1e-6f) return 0.0f;
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

bool Approximately(Quaternion a, Quaternion b) { return std::fabs(QuaternionDot(a, b)) > 1.0f - 1e-6f; }

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Negating b keeps its rotation but puts it on the near side of a, so the blend takes the
  // shorter way.
  if (QuaternionDot(a, b) < 0.0f) b = -b;
  Quaternion q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  float length = std::sqrt(QuaternionDot(q, q));
  return length < SqrEpsilon ? IdentityRotation : q / length;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = QuaternionDot(a, b);
  if (cosine < 0.0f) {
    b = -b;
    cosine = -cosine;
  }
  // Close to equal, sine nears zero and the weights below would lose their precision.
  if (cosine > 0.9995f) return LerpUnclamped(a, b, t);
  float theta = std::acos(std::min(cosine, 1.0f));
  float sine = std::sin(theta);
  // The weights run from (1, 0) at t = 0 to (0, 1) at t = 1 and keep the turning speed constant.
  float wa = std::sin((1.0f - t) * theta) / sine, wb = std::sin(t * theta) / sine;
  Quaternion q(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb);
  return glm::normalize(q);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  float forwardLength = glm::length(forward);
  if (forwardLength < NormalizeEpsilon) return IdentityRotation;
  Vector3 f = forward / forwardLength;
  Vector3 right = glm::cross(up, f);  // left-handed: up x forward = right
  float rightLength = glm::length(right);
  if (rightLength < 1e-6f) return FromToRotation(Vectors::Forward, f);  // up parallel to forward
  right /= rightLength;
  // Rebuilt from f and right so the three matrix columns are perpendicular; the given up only has
  // to be non-parallel to forward.
  Vector3 trueUp = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees between them and a limit of 30, t is 1/3. A negative limit gives a negative t
  // and turns away from the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  float lengthFrom = glm::length(from), lengthTo = glm::length(to);
  if (lengthFrom < NormalizeEpsilon || lengthTo < NormalizeEpsilon) return IdentityRotation;
  Vector3 a = from / lengthFrom, b = to / lengthTo;
  float cosine = glm::dot(a, b);
  // For opposite directions 1 + cosine and the cross product both vanish, leaving nothing to
  // normalise below.
  if (cosine < -0.999999f) return glm::angleAxis(Mathf::PI, Perpendicular(a));
  Vector3 axis = glm::cross(a, b);
  // This unnormalised quaternion already points along the half-angle rotation, so no trigonometry
  // is needed: x onto y gives (1, 0, 0, 1), normalised to 90 degrees about z.
  return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion Inverse(Quaternion q) { return glm::inverse(q); }

}  // namespace engine
