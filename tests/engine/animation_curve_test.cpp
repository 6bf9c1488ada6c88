/*
 * Checks AnimationCurve in two parts: what Evaluate returns between, at and beyond its keys, and
 * how adding, moving and removing keys keeps them ordered by time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/animation_curve.h"

using namespace engine;

TEST(AnimationCurveTest, EvaluatesKeyCases) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    AnimationCurve curve;
    float t;
    float expected;
  };
  // A key lists time, value, incoming tangent and outgoing tangent. Segments are cubic Hermite
  // curves: easing at a quarter gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and over the span from
  // 4 to 8 that becomes 4 + 4 * 0.15625 = 4.625. An infinite tangent holds the left value until
  // the next key.
  const Case cases[] = {
      {"no keys", AnimationCurve(), 0.5f, 0},
      {"one key holds everywhere", AnimationCurve({{2, 7, 1, 1}}), -10, 7},
      {"clamps before the first key", AnimationCurve::Linear(1, 10, 3, 20), 0, 10},
      {"clamps after the last key", AnimationCurve::Linear(1, 10, 3, 20), 99, 20},
      {"linear midpoint", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
      {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out over a span", AnimationCurve::EaseInOut(2, 4, 6, 8), 3, 4.625f},
      {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3},
      {"tangents shape a segment", AnimationCurve({{0, 0, 0, 2}, {1, 0, 2, 0}}), 0.5f, 0},
      {"tangents lift a segment", AnimationCurve({{0, 0, 0, 4}, {1, 0, -4, 0}}), 0.5f, 1},
      {"infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1},
      {"keys at a segment end", AnimationCurve({{0, 0, 0, 0}, {1, 3, 0, 0}, {2, -1, 0, 0}}), 1, 3},
      {"unsorted keys are sorted", AnimationCurve({{2, -1, 0, 0}, {0, 0, 0, 0}, {1, 3, 0, 0}}), 1.5f, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, EditingKeepsTimeOrder) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 99), -1);  // a key already sits there
  EXPECT_EQ(curve.Length(), 3);
  // Moving the key at 0 to time 2 puts it behind 0.5 and 1, so its new index is 2.
  EXPECT_EQ(curve.MoveKey(0, {2, 20, 0, 0}), 2);
  EXPECT_FLOAT_EQ(curve.StartTime(), 0.5f);
  EXPECT_FLOAT_EQ(curve.EndTime(), 2);
  EXPECT_EQ(curve.MoveKey(0, {1, 0, 0, 0}), -1);  // collides: the old key stays
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.5f);
  // With three keys the last valid index is 2.
  EXPECT_THROW(curve.RemoveKey(3), std::out_of_range);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.Length(), 2);
}
