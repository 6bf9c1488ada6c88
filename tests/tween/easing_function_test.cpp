// The number eases of the camera and the ramp jump, against values worked out separately from the
// classic equations, plus their ends and the places where they are not clamped.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>

#include "tween/easing_function.h"

namespace {

using tween::EasingFunction;
using Ease = EasingFunction::Ease;

// The expected results of one ease for a change from 2 to 6, so each number is 2 plus 4 times the
// curve: EaseInQuad at 0.25 gives 2 + 4 * 0.0625 = 2.25.
struct Reference {
  Ease ease;
  std::array<float, 3> at;  // from 2 to 6 at value 0.25, 0.5 and 0.8
};

// clang-format off
const Reference kReferences[] = {
    {Ease::EaseInQuad, {2.250000, 3.000000, 4.560000}},
    {Ease::EaseOutQuad, {3.750000, 5.000000, 5.840000}},
    {Ease::EaseInOutQuad, {2.500000, 4.000000, 5.680000}},
    {Ease::EaseInCubic, {2.062500, 2.500000, 4.048000}},
    {Ease::EaseOutCubic, {4.312500, 5.500000, 5.968000}},
    {Ease::EaseInOutCubic, {2.250000, 4.000000, 5.872000}},
    {Ease::EaseInQuart, {2.015625, 2.250000, 3.638400}},
    {Ease::EaseOutQuart, {4.734375, 5.750000, 5.993600}},
    {Ease::EaseInOutQuart, {2.125000, 4.000000, 5.948800}},
    {Ease::EaseInQuint, {2.003906, 2.125000, 3.310720}},
    {Ease::EaseOutQuint, {5.050781, 5.875000, 5.998720}},
    {Ease::EaseInOutQuint, {2.062500, 4.000000, 5.979520}},
    {Ease::EaseInSine, {2.304482, 3.171573, 4.763932}},
    {Ease::EaseOutSine, {3.530734, 4.828427, 5.804226}},
    {Ease::EaseInOutSine, {2.585786, 4.000000, 5.618034}},
    {Ease::EaseInExpo, {2.022097, 2.125000, 3.000000}},
    {Ease::EaseOutExpo, {5.292893, 5.875000, 5.984375}},
    {Ease::EaseInOutExpo, {2.062500, 4.000000, 5.968750}},
    {Ease::EaseInCirc, {2.127017, 2.535898, 3.600000}},
    {Ease::EaseOutCirc, {4.645751, 5.464102, 5.919184}},
    {Ease::EaseInOutCirc, {2.267949, 4.000000, 5.833030}},
    {Ease::Linear, {3.000000, 4.000000, 5.200000}},
    {Ease::Spring, {4.653347, 6.204063, 5.889431}},
    {Ease::EaseInBounce, {2.109375, 2.937500, 4.790000}},
    {Ease::EaseOutBounce, {3.890625, 5.062500, 5.760000}},
    {Ease::EaseInOutBounce, {2.468750, 4.000000, 5.545000}},
    {Ease::EaseInBack, {1.743454, 1.649210, 3.176791}},
    {Ease::EaseOutBack, {5.269639, 6.350790, 6.185802}},
    {Ease::EaseInOutBack, {1.601273, 4.000000, 6.370223}},
    {Ease::EaseInElastic, {1.977903, 1.937500, 1.500000}},
    {Ease::EaseOutElastic, {5.646447, 6.062500, 6.007812}},
    {Ease::EaseInOutElastic, {1.968750, 4.000000, 5.968750}},
};
// clang-format on

TEST(EasingFunctionTest, EveryEaseMatchesItsReferenceValues) {
  // One row for each ease: an ease added without a row stops the test here, before any row is
  // compared.
  ASSERT_EQ(std::size(kReferences), static_cast<std::size_t>(EasingFunction::EaseCount));
  for (std::size_t i = 0; i < std::size(kReferences); ++i) {
    const Reference& r = kReferences[i];
    SCOPED_TRACE(static_cast<int>(r.ease));
    // Row i must hold the ease numbered i, Linear being 21, so renumbering the enumeration fails
    // even while each formula is still right.
    EXPECT_EQ(static_cast<int>(r.ease), static_cast<int>(i)) << "the asset numbers follow the table order";
    EasingFunction::Function f = EasingFunction::GetEasingFunction(r.ease);
    ASSERT_NE(f, nullptr);
    const float values[] = {0.25f, 0.5f, 0.8f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(f(2, 6, values[k]), r.at[k], 2e-5f) << "at " << values[k];
  }
}

// A start other than 0 catches an ease that forgets to add the start or takes the end for the
// change: here the change is 8 and the end is 5.
TEST(EasingFunctionTest, EveryEaseStartsAtStartAndEndsAtEndButTheExpoFamily) {
  for (int i = 0; i < EasingFunction::EaseCount; ++i) {
    SCOPED_TRACE(i);
    auto f = EasingFunction::GetEasingFunction(i);
    const auto ease = static_cast<Ease>(i);
    if (ease == Ease::EaseInExpo || ease == Ease::EaseOutExpo || ease == Ease::EaseInOutExpo) continue;
    EXPECT_NEAR(f(-3, 5, 0), -3, 1e-5f);
    EXPECT_NEAR(f(-3, 5, 1), 5, 1e-5f);
  }
  // The exponential eases keep their published form without end cases: 1/1024 of the change off.
  EXPECT_FLOAT_EQ(EasingFunction::EaseInExpo(0, 1024, 0), 1);
  // The curve reaches 1 - 2^-10 at value 1, and 1024 * (1 - 1/1024) = 1023.
  EXPECT_FLOAT_EQ(EasingFunction::EaseOutExpo(0, 1024, 1), 1023);
  // Each half covers 512, so the miss is halved as well: 512 * 1/1024 = 0.5 here, and 512 * (2 -
  // 1/1024) = 1023.5 at the end.
  EXPECT_FLOAT_EQ(EasingFunction::EaseInOutExpo(0, 1024, 0), 0.5f);
  EXPECT_FLOAT_EQ(EasingFunction::EaseInOutExpo(0, 1024, 1), 1023.5f);
}

// Linear and Spring hold the value within 0 to 1, so 1.5 counts as 1 and -1 as 0; EaseInQuad
// follows its curve on, 2 * 2 = 4.
TEST(EasingFunctionTest, OnlyLinearAndSpringClampTheirValue) {
  EXPECT_FLOAT_EQ(EasingFunction::Linear(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(EasingFunction::Linear(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(EasingFunction::Spring(0, 1, 3), 1);
  EXPECT_FLOAT_EQ(EasingFunction::Spring(0, 1, -2), 0);
  EXPECT_FLOAT_EQ(EasingFunction::EaseInQuad(0, 1, 2), 4);
  // The same point as in the table's Spring row, (6.204063 - 2) / 4: the clamp is on the value
  // going in, and the result may still pass the end.
  EXPECT_NEAR(EasingFunction::Spring(0, 1, 0.5f), 1.051f, 1e-3f);
}

// The first two checks compare exactly, so those eases must give the end or the start itself and
// not a sum that rounds close to it.
TEST(EasingFunctionTest, ElasticAndBounceHitTheirExactPoints) {
  EXPECT_EQ(EasingFunction::EaseInElastic(5, 9, 1), 9);
  EXPECT_EQ(EasingFunction::EaseOutElastic(5, 9, 0), 5);
  EXPECT_NEAR(EasingFunction::EaseInOutElastic(0, 1, 0.5f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(EasingFunction::EaseOutBounce(0, 1, 1), 1);
  EXPECT_FLOAT_EQ(EasingFunction::EaseInOutBounce(0, 1, 0.5f), 0.5f);
  // A falling change mirrors a rising one.
  EXPECT_NEAR(EasingFunction::EaseOutBack(6, 2, 0.5f), 8 - 6.350790f, 2e-5f);
}

// The 32 eases are numbered 0 to 31, so 32 and -1 are the nearest misses on either side; a caller
// with a bare number must expect null.
TEST(EasingFunctionTest, NumbersOutsideTheEnumerationHaveNoFunction) {
  EXPECT_EQ(EasingFunction::GetEasingFunction(32), nullptr);
  EXPECT_EQ(EasingFunction::GetEasingFunction(-1), nullptr);
  EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::EaseInOutElastic), &EasingFunction::EaseInOutElastic);
}

}  // namespace
