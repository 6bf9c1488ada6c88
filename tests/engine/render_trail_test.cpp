/*
 * Follows a trail through its life: points are added as the object moves, expire with age and can
 * be cleared. Each Frame advances the global clock and then runs the late updates, so a position
 * must be set before the Frame that is to record it.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/trail_renderer.h"

using namespace engine;

namespace {
class TrailTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override {
    World::Get().Clear();
    Time::Reset();
  }
  static void Frame(float dt = 0.25f) {  // below Time's frame cap
    Time::Advance(dt);
    World::Get().LateUpdateBehaviours();
  }
};
}  // namespace

TEST_F(TrailTest, AddsPointsWhenMovedAndDropsOldOnes) {
  auto* car = GameObject::Create("car");
  auto& trail = car->AddComponent<TrailRenderer>();
  trail.time = 1;
  trail.minVertexDistance = 0.5f;
  Frame();
  EXPECT_EQ(trail.PositionCount(), 1);
  // 0.4 is below the minimum distance of 0.5 from the last point, so no point is added.
  car->GetTransform().SetPosition({0, 0, 0.4f});  // not far enough
  Frame();
  EXPECT_EQ(trail.PositionCount(), 1);
  for (int i = 1; i <= 6; ++i) {
    car->GetTransform().SetPosition({0, 0, static_cast<float>(i)});
    Frame();
  }
  // Points live one second at four frames a second: the four newest remain.
  ASSERT_EQ(trail.PositionCount(), 4);
  // After the sixth move, z = 6 has age 0 and z = 3 has age 0.75. The point at z = 2 has just
  // reached 1 s and is dropped, so a point's age must stay below the limit.
  EXPECT_FLOAT_EQ(trail.Points().front().position.z, 3);
  EXPECT_FLOAT_EQ(trail.Points().back().position.z, 6);
  EXPECT_FLOAT_EQ(trail.AgeOf(trail.Points().back()), 0);
  EXPECT_FLOAT_EQ(trail.AgeOf(trail.Points().front()), 0.75f);

  trail.emitting = false;  // stops adding, old points still fade out
  car->GetTransform().SetPosition({0, 0, 10});
  Frame();
  // The point at z = 3 expires and the jump to 10 adds none, leaving 4, 5 and 6. These then go one
  // per frame.
  EXPECT_EQ(trail.PositionCount(), 3);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(trail.PositionCount(), 0);

  trail.emitting = true;
  Frame();
  trail.Clear();
  EXPECT_EQ(trail.PositionCount(), 0);
}
