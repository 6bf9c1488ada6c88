#pragma once
// A test that runs the whole game headless over the built content, with a data folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "platform/headless/headless_platform.h"

namespace game::testing {

class HeadlessGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("ty-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(dataDir);
  }

  /** Starts the game at an entrance procedure with seed 7. */
  void StartGame(const std::string& entrance) {
    app::LaunchOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = 7;
    options.entrance = entrance;
    options.dataDir = dataDir.string();
    options.contentDir = TY_CONTENT_DIR;
    game = std::make_unique<app::GameApp>(options, std::make_unique<platform::HeadlessPlatform>());
    game->Start();
  }

  /** Runs frames until done() holds, at most maxFrames; whether it held. */
  template <typename Predicate>
  bool RunUntil(Predicate done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) game->Step();
    return done();
  }

  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) game->Step();
  }

  std::filesystem::path dataDir;
  std::unique_ptr<app::GameApp> game;
};

}  // namespace game::testing
