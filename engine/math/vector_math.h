#pragma once
// Vector and rotation helpers in the engine's left-handed convention (x right, y up, z forward,
// degrees). Turning right about +y is a positive angle, so SignedAngle(forward, right, up) = +90.
#include "engine/math/mathf.h"
#include "engine/math/types.h"

namespace engine {

// Vectors
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
/** Unit vector along v; vectors shorter than 1e-5 become zero. */
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 Project(Vector3 v, Vector3 onNormal);
/** v with its component along planeNormal removed (planeNormal need not be unit length). */
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 inDirection, Vector3 normal);
/** Unsigned angle in degrees between two directions, 0..180; 0 if either is zero. */
float Angle(Vector3 from, Vector3 to);
float Angle(Vector2 from, Vector2 to);
/** Angle from 'from' to 'to' in degrees, positive when turning clockwise seen from the tip of axis. */
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector4 Lerp(Vector4 a, Vector4 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
/** Turns a toward b by angle and blends their lengths; t clamped. */
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
/** Steps current toward target by at most maxDistanceDelta. */
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
/** Critically damped spring per axis, see Mathf::SmoothDamp; deltaTime < 0 uses Time::DeltaTime(). */
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed = Mathf::Infinity, float deltaTime = -1.0f);
/** Equal within 1e-5 in length of the difference (the engine's == on vectors). */
bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-5f);
bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-5f);

// Rotations
/** Angle in degrees of the rotation taking a to b, 0..180. */
float Angle(Quaternion a, Quaternion b);
/** Same rotation (q and -q count as equal), within the engine's dot tolerance. */
bool Approximately(Quaternion a, Quaternion b);
/** Normalised linear blend along the shorter way; t clamped. */
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
/** Spherical blend along the shorter way; t clamped. */
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
/** Rotation taking +z onto forward with +y as close to up as possible; identity for a zero forward. */
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);
/** Turns from toward to by at most maxDegreesDelta. */
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
/** Shortest rotation taking direction from onto direction to. */
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion q);

}  // namespace engine
