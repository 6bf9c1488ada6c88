#pragma once
#include "engine/math/types.h"

namespace engine {

/** Euler angles in degrees to a rotation, applied z first, then x, then y. */
Quaternion EulerToQuaternion(Vector3 degrees);
/** A rotation to Euler angles in degrees, each in [0, 360). */
Vector3 QuaternionToEuler(Quaternion q);
/** A rotation of angle degrees about an axis. */
Quaternion AngleAxis(float degrees, Vector3 axis);

}  // namespace engine
