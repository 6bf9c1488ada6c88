// The slow motion after a wreck, with and without the player's wish for less motion.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "race/systems/car_collide_system.h"
#include "tests/meta/menu_fixture.h"

namespace game::testing {
namespace {

class SlowMotionTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    SystemEntry::AddSystem(std::make_unique<CarCollideSystem>());
    Step();
    ASSERT_NE(CarCollideSystem::Get(), nullptr);
  }
  /** Frames from the start of a 1.5 s slow motion until the world runs at full speed again. */
  int FramesOfSlowMotion() {
    CarCollideSystem::Get()->StartSlowMotion(0.3f, 0.2f, 1.0f, 0.3f);
    int frames = 0;
    while (CarCollideSystem::Get()->SlowMotionRunning() && frames < 600) {
      Step();
      ++frames;
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    return frames;
  }
};

TEST_F(SlowMotionTest, LessMotionKeepsTheDipButShortensIt) {
  const int full = FramesOfSlowMotion();
  EXPECT_NEAR(full, 90, 2);
  GameDataSystem::Get()->SetReducedMotion(true);
  const int reduced = FramesOfSlowMotion();
  EXPECT_NEAR(reduced, full * CarCollideSystem::ReducedMotionSlowShare, 2);
  EXPECT_GT(reduced, 0) << "the moment is still marked";
}

}  // namespace
}  // namespace game::testing
