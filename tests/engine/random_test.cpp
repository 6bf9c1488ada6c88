/*
 * Checks that seeded random streams repeat exactly and that each kind of draw stays within its
 * range. Instances and the global generator are compared by replaying draws from the same seed, so
 * the order of the calls is part of each test. Integer ranges exclude their upper bound, while the
 * float checks accept both ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/random.h"

using namespace engine;

TEST(RandomTest, SameSeedSameSequenceAndKnownStream) {
  Random a(1234), b(1234), c(1235);
  std::vector<std::uint32_t> first, second, other;
  for (int i = 0; i < 64; ++i) {
    first.push_back(a.NextUInt());
    second.push_back(b.NextUInt());
    other.push_back(c.NextUInt());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  // Pinned values: a change of the generator would silently change every seeded run.
  Random pinned(42);
  const std::uint32_t expected[] = {0xA91E1CACu, 0x207B36E9u, 0x1C987FFAu, 0xD09FDE9Eu};
  for (std::uint32_t e : expected) EXPECT_EQ(pinned.NextUInt(), e);
}

TEST(RandomTest, GlobalReseedAndStateRoundTrip) {
  Random::InitState(7);
  float x = Random::Global().Value();
  int y = Random::Global().Range(0, 100);
  // Taken after two draws and before z, so restoring it must resume the stream at exactly z.
  Random::State saved = Random::Global().GetState();
  float z = Random::Global().Range(-5.0f, 5.0f);
  Random::InitState(7);
  EXPECT_EQ(Random::Global().Value(), x);
  EXPECT_EQ(Random::Global().Range(0, 100), y);
  Random::Global().SetState(saved);
  EXPECT_EQ(Random::Global().Range(-5.0f, 5.0f), z);
  // An instance stream does not move the global one.
  Random::InitState(7);
  Random own(7);
  // If instances shared state with the global stream, this draw would use up the first value and
  // the next line would see the second.
  own.Value();
  EXPECT_EQ(Random::Global().Value(), x);
}

TEST(RandomTest, RangesStayInBounds) {
  Random r(99);
  // An empty or reversed integer range returns its first argument instead of failing.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    // Possible results are -2 to 2. With five values and 2000 draws, both ends are practically
    // certain to turn up, which catches a range that is one short.
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    sawMin |= v == -2;
    sawMax |= v == 2;
    float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    // Reversed float bounds still span the interval between them, unlike reversed integer bounds,
    // which collapse to the first.
    float reversed = r.Range(3.0f, -1.0f);
    ASSERT_GE(reversed, -1.0f);
    ASSERT_LE(reversed, 3.0f);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    // The small allowance covers float rounding in the length, not points that are really outside.
    ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(r.InsideUnitCircle()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(r.OnUnitSphere()), 1.0f, 1e-5f);
    ASSERT_NEAR(glm::length(r.RotationUniform()), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // The full int span works without overflow.
  int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The span is 4294967295, too large for an int, so the width has to be computed in a wider or
  // unsigned type. The upper bound stays excluded.
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}
