/*
 * Pins down the conventions of the engine's scalar, vector and rotation helpers with worked
 * values. The scalar part covers clamping, wrapping, rounding and the range of angles; the vector
 * and rotation parts cover the left-handed axes, inputs that need not be of unit length, and
 * degenerate input such as zero or opposite vectors. Results are compared within a tolerance, and
 * rotations mostly by the angle between them or by what they do to an axis, since a quaternion and
 * its negative mean the same turn.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"

using namespace engine;

namespace {
void ExpectVec(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The call under test is evaluated while the table is being built; the loop afterwards only
// compares, and the name identifies the failing row.
struct ScalarCase {
  const char* name;
  float actual;
  float expected;
};
}  // namespace

TEST(MathfTest, ConventionsTable) {
  // Some rows worked out: InverseLerp(10, 0, 2.5) is (2.5 - 10) / (0 - 10) = 0.75, and SmoothStep
  // at a quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Angle differences lie above -180 and up
  // to +180. LerpAngle adds half of the 20 degree difference to 350 and returns 360 unwrapped,
  // while MoveTowardsAngle returns the target itself, 10, once the step reaches it.
  const ScalarCase cases[] = {
      {"Sign(0) is +1", Mathf::Sign(0.0f), 1.0f},
      {"Sign(-0.0) is +1", Mathf::Sign(-0.0f), 1.0f},
      {"Sign(-3)", Mathf::Sign(-3.0f), -1.0f},
      {"Lerp clamps above", Mathf::Lerp(0, 10, 1.5f), 10.0f},
      {"Lerp clamps below", Mathf::Lerp(0, 10, -1.0f), 0.0f},
      {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f},
      {"InverseLerp equal ends", Mathf::InverseLerp(2, 2, 5), 0.0f},
      {"InverseLerp reversed", Mathf::InverseLerp(10, 0, 2.5f), 0.75f},
      {"InverseLerp clamps", Mathf::InverseLerp(0, 10, 20), 1.0f},
      {"MoveTowards steps", Mathf::MoveTowards(0, 10, 3), 3.0f},
      {"MoveTowards snaps", Mathf::MoveTowards(9, 10, 3), 10.0f},
      {"MoveTowards down", Mathf::MoveTowards(5, -5, 2), 3.0f},
      {"Repeat negative", Mathf::Repeat(-1, 360), 359.0f},
      {"Repeat wraps", Mathf::Repeat(370, 360), 10.0f},
      {"PingPong rising", Mathf::PingPong(1.5f, 2), 1.5f},
      {"PingPong falling", Mathf::PingPong(3, 2), 1.0f},
      {"DeltaAngle across 0", Mathf::DeltaAngle(350, 10), 20.0f},
      {"DeltaAngle backwards", Mathf::DeltaAngle(10, 350), -20.0f},
      {"DeltaAngle 180 stays +180", Mathf::DeltaAngle(0, 180), 180.0f},
      {"DeltaAngle -180 is +180", Mathf::DeltaAngle(0, -180), 180.0f},
      {"LerpAngle short way", Mathf::LerpAngle(350, 10, 0.5f), 360.0f},
      {"MoveTowardsAngle short way", Mathf::MoveTowardsAngle(350, 10, 5), 355.0f},
      {"MoveTowardsAngle snaps", Mathf::MoveTowardsAngle(350, 10, 30), 10.0f},
      {"SmoothStep middle", Mathf::SmoothStep(0, 10, 0.5f), 5.0f},
      {"SmoothStep quarter", Mathf::SmoothStep(0, 1, 0.25f), 0.15625f},
      {"SmoothStep clamps", Mathf::SmoothStep(0, 1, 2), 1.0f},
      {"Clamp01", Mathf::Clamp01(-2), 0.0f},
      {"Round half to even", Mathf::Round(2.5f), 2.0f},
      {"RoundToInt half to even", static_cast<float>(Mathf::RoundToInt(3.5f)), 4.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // within a millionth of 1e6
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));       // near zero the tolerance is tiny
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  // Epsilon is the smallest positive float, not the spacing of floats around 1, so it is no use as
  // a tolerance for ordinary values.
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
  // The velocity is passed by reference and carries the motion from step to step; the same
  // variable must go into every call.
  float value = 0, velocity = 0;
  float previous = value;
  for (int i = 0; i < 200; ++i) {
    // 200 steps of a sixtieth are about 3.3 seconds, some eleven times the smoothing time of 0.3.
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    // The value may stand still but never move back; asserting stops the loop at the first bad
    // step.
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-2f);
  // The speed limit holds.
  float limited = 0, limitedVelocity = 0;
  limited = Mathf::SmoothDamp(limited, 100, limitedVelocity, 0.1f, 5.0f, 0.1f);
  // A top speed of 5 over a step of 0.1 allows a move of at most 0.5.
  EXPECT_LE(limited, 0.5f + 1e-4f);
}

TEST(VectorMathTest, LeftHandedAnglesAndLookRotation) {
  // Turning from forward (+z) to right (+x) about up counts as positive, which fixes the
  // handedness for everything below.
  EXPECT_NEAR(SignedAngle(Vectors::Forward, Vectors::Right, Vectors::Up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vectors::Forward, Vectors::Left, Vectors::Up), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vectors::Forward, Vectors::Forward, Vectors::Up), 0.0f, 1e-4f);
  EXPECT_NEAR(Angle(Vector3{1, 0, 0}, Vector3{1, 1, 0}), 45.0f, 1e-4f);
  // A zero vector has no direction; the angle is defined as 0 instead of coming out as NaN.
  EXPECT_EQ(Angle(Vectors::Zero, Vectors::Up), 0.0f);

  // Includes directions that are not of unit length and one almost straight down, where the up
  // hint is nearly parallel to forward.
  const Vector3 forwards[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, -1, 0.001f}, {-4, 0.5f, 0.2f}};
  for (Vector3 f : forwards) {
    Quaternion q = LookRotation(f, Vectors::Up);
    ExpectVec(q * Vectors::Forward, glm::normalize(f));
    Vector3 up = q * Vectors::Up;
    EXPECT_GE(up.y, 0.0f) << "up stays on the side of the hint";
    EXPECT_NEAR(glm::dot(up, glm::normalize(f)), 0.0f, 1e-4f);
    // right = up x forward in the engine's convention
    ExpectVec(q * Vectors::Right, glm::cross(up, glm::normalize(f)));
  }
  // Looking right is a turn of +90 degrees about +y.
  EXPECT_NEAR(Angle(LookRotation(Vectors::Right, Vectors::Up), AngleAxis(90, Vectors::Up)), 0.0f, 1e-2f);
  // With no direction to look in, the result is the identity.
  EXPECT_TRUE(Approximately(LookRotation(Vectors::Zero, Vectors::Up), IdentityRotation));
  // Forward parallel to up still maps +z onto forward.
  ExpectVec(LookRotation(Vectors::Up, Vectors::Up) * Vectors::Forward, Vectors::Up);
}

TEST(VectorMathTest, VectorHelpers) {
  // The normal has length 5, so the projection must allow for normals that are not normalized.
  ExpectVec(ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
  // A zero normal describes no plane, and the vector is returned as it was.
  ExpectVec(ProjectOnPlane({1, 2, 3}, Vectors::Zero), {1, 2, 3});
  ExpectVec(Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0});
  // A length of a millionth counts as zero, so the result is the zero vector and not a unit one.
  ExpectVec(Normalized(Vector3{1e-6f, 0, 0}), Vectors::Zero);
  ExpectVec(Normalized(Vector3{0, 3, 4}), {0, 0.6f, 0.8f});
  // Length 5 cut to 2.5 halves each component; the shorter vector on the next line passes through
  // untouched.
  ExpectVec(ClampMagnitude({0, 3, 4}, 2.5f), {0, 1.5f, 2});
  ExpectVec(ClampMagnitude({0, 0.3f, 0.4f}, 2.5f), {0, 0.3f, 0.4f});
  ExpectVec(MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
  // Only 1 is left to go, so a step of 4 ends on the target and not beyond it.
  ExpectVec(MoveTowards({0, 0, 9}, {0, 0, 10}, 4), {0, 0, 10});
  ExpectVec(Reflect({1, -1, 0}, Vectors::Up), {1, 1, 0});
  EXPECT_NEAR(Distance(Vector3{1, 2, 3}, Vector3{1, 2, 8}), 5.0f, 1e-5f);
  // The factor 2 is clamped to 1.
  ExpectVec(Lerp(Vector3{0, 0, 0}, Vector3{10, 0, 0}, 2), {10, 0, 0});
  // Slerp turns the direction and blends the length.
  ExpectVec(Slerp(Vector3{0, 0, 1}, Vector3{3, 0, 0}, 0.5f), Vector3{1, 0, 1} * (2.0f / std::sqrt(2.0f)));
  // Between opposite directions the turn may go round any side, so only the length and the right
  // angle to both ends are checked, not the side chosen.
  Vector3 opposite = Slerp(Vector3{0, 0, 1}, Vector3{0, 0, -1}, 0.5f);
  EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-4f);
  EXPECT_NEAR(opposite.z, 0.0f, 1e-4f);
  EXPECT_TRUE(Approximately(Vector3{1, 1, 1}, Vector3{1, 1, 1.000001f}));
  EXPECT_FALSE(Approximately(Vector3{1, 1, 1}, Vector3{1, 1, 1.001f}));
}

TEST(VectorMathTest, RotationHelpers) {
  Quaternion yaw90 = AngleAxis(90, Vectors::Up);
  EXPECT_NEAR(Angle(IdentityRotation, yaw90), 90.0f, 1e-3f);
  EXPECT_TRUE(Approximately(yaw90, -yaw90));  // same rotation
  EXPECT_NEAR(Angle(RotateTowards(IdentityRotation, yaw90, 30), IdentityRotation), 30.0f, 1e-2f);
  // A step of 120 is more than the 90 degrees between the two, so it stops at the target.
  EXPECT_TRUE(Approximately(RotateTowards(IdentityRotation, yaw90, 120), yaw90));
  EXPECT_NEAR(Angle(Slerp(IdentityRotation, yaw90, 0.5f), AngleAxis(45, Vectors::Up)), 0.0f, 1e-2f);
  EXPECT_TRUE(Approximately(Slerp(IdentityRotation, yaw90, 3), yaw90));  // clamped
  // One and a half times 90 degrees; unlike Slerp, this one goes past the end.
  EXPECT_NEAR(Angle(SlerpUnclamped(IdentityRotation, yaw90, 1.5f), IdentityRotation), 135.0f, 1e-2f);
  // The negated quaternion is the same rotation on the far side of the sphere. Blending has to
  // flip its sign first, or the halfway point would not be 45 degrees.
  EXPECT_NEAR(Angle(Lerp(IdentityRotation, -yaw90, 0.5f), AngleAxis(45, Vectors::Up)), 0.0f, 1e-2f);

  // Perpendicular, of different lengths, exactly opposite, and identical. The opposite pair has no
  // single axis to turn about, so only the mapped direction is checked.
  const std::pair<Vector3, Vector3> pairs[] = {
      {{0, 0, 1}, {1, 0, 0}}, {{0, 2, 0}, {0, 0, 5}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 1, 0}, {1, 1, 0}}};
  for (auto [from, to] : pairs) ExpectVec(FromToRotation(from, to) * glm::normalize(from), glm::normalize(to));
  // A zero vector gives no direction to turn from, so the answer is the identity.
  EXPECT_TRUE(Approximately(FromToRotation(Vectors::Zero, Vectors::Up), IdentityRotation));
}
