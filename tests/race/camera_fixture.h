#pragma once
// The race camera as it ships, shown through the entity system in the HUD's small world.
#include <gtest/gtest.h>

#include "core/entities/entity_system.h"
#include "framework/framework.h"
#include "framework/task/task_scheduler.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "tests/race/hud_fixture.h"

namespace game::testing {

class CameraFixture : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Entity/RaceCamera.prefab"));
    ASSERT_NO_FATAL_FAILURE(CopyShipped("Setting/MatchCameraSetting.asset"));
    framework::Framework::Get().Entities().AddEntityGroup("RaceCamera", 10, 1, 60, 0);
    SystemEntry::AddSystem(std::make_unique<EntitySystem>());
    SystemEntry::AddSystem(std::make_unique<RaceCameraSystem>());
    Step();
    ASSERT_NE(RaceCameraSystem::Get(), nullptr);
  }

  /** Loads the camera as the race does and waits for it. */
  RaceCameraEntity* LoadCamera() {
    auto result = std::make_shared<RaceCameraEntity*>(nullptr);
    auto done = std::make_shared<bool>(false);
    framework::TaskScheduler::Get().Spawn([](std::shared_ptr<RaceCameraEntity*> out, std::shared_ptr<bool> flag) -> framework::Task<void> {
      *out = co_await RaceCameraSystem::Get()->LoadRaceCameraAsync();
      *flag = true;
    }(result, done));
    EXPECT_TRUE(StepUntil([done] { return *done; }));
    return *result;
  }
};

}  // namespace game::testing
