#pragma once
// The race track over the shipped content: the real start-up's base step (entity groups,
// settings, the base systems) and tables, the frame loop over the headless backend, and helpers to
// show road pieces and to run a sequence to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/frame_loop.h"
#include "core/entities/entity_utility.h"
#include "app/startup/game_initializer.h"
#include "app/startup/game_types.h"
#include "core/system/system_entry.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/entity/entity.h"
#include "framework/framework.h"
#include "framework/task/task_scheduler.h"
#include "platform/headless/headless_platform.h"
#include "race/track/road_entity.h"
#include "tests/core/core_fixture.h"
#include "tween/tween_manager.h"

namespace game::testing {

class TrackFixture : public CoreFixture {
 protected:
  TrackFixture() { shippedContent = true; }

  void SetUp() override {
    CoreFixture::SetUp();
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Physics::Reset();
    engine::Random::InitState(11);
    ASSERT_TRUE(Run([]() -> framework::Task<void> {
      co_await GameInitializer::InitBase();
      co_await GameInitializer::LoadDataTables();
    }()));
  }

  void TearDown() override {
    CoreFixture::TearDown();
    engine::Physics::Reset();
  }

  /** Runs a sequence until it ends; false when it has not ended within maxFrames. An exception
   *  it throws is kept in error. */
  bool Run(framework::Task<void> task, int maxFrames = 2000) {
    auto done = std::make_shared<bool>(false);
    auto wrapper = [](framework::Task<void> inner, std::shared_ptr<bool> finished,
                      std::string* message) -> framework::Task<void> {
      try {
        co_await std::move(inner);
      } catch (const std::exception& e) {
        *message = e.what();
      }
      *finished = true;
    };
    error.clear();
    framework::TaskScheduler::Get().Spawn(wrapper(std::move(task), done, &error));
    for (int i = 0; i < maxFrames && !*done; ++i) Step();
    return *done;
  }

  /** Shows a road template ("City/Straight02") and returns its piece. */
  template <typename T = RoadEntity>
  T* ShowPiece(const std::string& templatePath) {
    framework::Entity* entity = nullptr;
    EXPECT_TRUE(Run([](std::string path, framework::Entity** out) -> framework::Task<void> {
      *out = co_await EntityUtility::ShowEntityAsync("Road/" + path, "Road");
    }(templatePath, &entity)));
    return entity ? dynamic_cast<T*>(entity->Logic()) : nullptr;
  }

  std::string error;
};

}  // namespace game::testing
