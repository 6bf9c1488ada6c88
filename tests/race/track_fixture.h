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
#include "tween/tween_manager.h"

namespace game::testing {

class TrackFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("ty-track-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Application::SetPersistentDataPath(dataDir.string());
    engine::Time::Reset();
    engine::Physics::Reset();
    engine::Random::InitState(11);
    engine::Screen::SetSize(540, 960);
    framework::FrameworkConfig config;
    config.contentRoot = TY_CONTENT_DIR;
    framework::Framework::Create(config);
    RegisterGameTypes(framework::Framework::Get().Resources());
    systems = std::make_unique<SystemEntry>();
    loop.emplace(platform, *systems);
    ASSERT_TRUE(Run([]() -> framework::Task<void> {
      co_await GameInitializer::InitBase();
      co_await GameInitializer::LoadDataTables();
    }()));
  }

  void TearDown() override {
    systems->Disable();
    framework::TaskScheduler::Get().Clear();
    tween::TweenManager::Get().Clear();
    framework::Framework::Destroy();
    loop.reset();
    systems.reset();
    engine::World::Get().Clear();
    engine::Physics::Reset();
    std::filesystem::remove_all(dataDir);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop->Step(1.0f / 60.0f);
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

  std::filesystem::path dataDir;
  platform::HeadlessPlatform platform;
  std::unique_ptr<SystemEntry> systems;
  std::optional<app::FrameLoop> loop;
  std::string error;
};

}  // namespace game::testing
