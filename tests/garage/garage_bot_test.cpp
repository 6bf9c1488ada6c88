// The scripted player on a fresh garage: it must make progress through the real form, and a
// seeded run must repeat exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/bot/garage_bot.h"
#include "app/game_app.h"
#include "data/game_data_system.h"
#include "platform/headless/headless_platform.h"
#include "test_support/test_folder.h"

namespace garage_test {
namespace {

struct BotRun {
  std::string summary;
  int playerLevel = 0;
  int carLevel = 0;
};

// Both runs of the test use the same folder, so it is emptied first: a save left by the earlier
// run would start the second one ahead and the summaries would differ.
BotRun RunBot(const std::filesystem::path& dataDir, float seconds) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  app::LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 1;
  options.entrance = "ProcedureMergeTest";
  options.dataDir = dataDir.string();
  options.contentDir = TY_CONTENT_DIR;
  auto headless = std::make_unique<platform::HeadlessPlatform>();
  // The bot takes the input before the next line moves the platform into the game, because the
  // move leaves headless null.
  app::GarageBot bot(headless->input);
  app::GameApp game(options, std::move(headless));
  game.Start();
  // Play is counted in steps and not in clock time, which keeps runs comparable: 600 seconds
  // become 36000 steps, each with one bot update before it.
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    bot.Update();
    game.Step();
  }
  // The levels are read while the game is still up, since they come from its data system.
  BotRun run{bot.Summary(), game::GameDataSystem::Get()->PlayerLevel(), game::GameDataSystem::Get()->MaxUnlockCarLevel()};
  game.Shutdown();
  std::filesystem::remove_all(dataDir);
  return run;
}

TEST(GarageBot, TenMinutesOfPlayRaiseThePlayerAndTheCarsAndRepeatWithTheSameSeed) {
  auto dir = game::testing::TestFolder::Root() / ("ty-garage-bot-" + std::to_string(::getpid()));
  BotRun first = RunBot(dir, 600);
  EXPECT_GT(first.playerLevel, 1) << first.summary;
  EXPECT_GT(first.carLevel, 1) << first.summary;
  std::printf("%s\n", first.summary.c_str());
  BotRun second = RunBot(dir, 600);
  EXPECT_EQ(first.summary, second.summary);
}

}  // namespace
}  // namespace garage_test
