/*
 * Converts between angles in degrees and quaternions. EulerToQuaternion and QuaternionToEuler must
 * keep the same axis order: z is applied first, then x, then y.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  // Normalising a near-zero axis would divide by almost nothing.
  if (glm::dot(axis, axis) < 1e-12f) return IdentityRotation;
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion EulerToQuaternion(Vector3 degrees) {
  return AngleAxis(degrees.y, Vectors::Up) * AngleAxis(degrees.x, Vectors::Right) *
         AngleAxis(degrees.z, Vectors::Forward);
}

Vector3 QuaternionToEuler(Quaternion q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto r = [&](int row, int col) { return m[col][row]; };
  float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(r(0, 2), r(2, 2));
    z = std::atan2(r(1, 0), r(1, 1));
  } else {
    // Near x = ±90 degrees, y and z turn about the same line, so y takes the whole turn.
    y = std::atan2(-r(2, 0), r(0, 0));
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
