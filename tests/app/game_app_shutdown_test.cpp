// A run leaves nothing behind in the process: a second GameApp starts from what the first
// started from and plays the same seeded race, frame for frame.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/settings/setting_registry.h"
#include "engine/physics/physics.h"
#include "framework/framework.h"
#include "platform/headless/headless_platform.h"
#include "race/entities/car_entity.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/normal_match_load_system.h"
#include "test_support/test_folder.h"

namespace app {
namespace {

struct RaceTrace {
  int opponents = 0;
  std::vector<float> poses;  // every car's position, frame after frame
};

/** Starts a game on the race-again-and-again entrance and records the first race frames. */
RaceTrace PlayARace(const std::string& folderName) {
  game::testing::TestFolder folder(folderName);
  LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 3;
  options.entrance = "ProcedureNormalMatchTest";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = folder.Path().string();
  GameApp game(options, std::make_unique<platform::HeadlessPlatform>());
  game.Start();
  game.Loop().SetRendering(false);
  EXPECT_EQ(game::SettingRegistry::NormalLevelAiSetting(), nullptr) << "settings before the run loaded its own";
  auto racing = [] {
    auto* race = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureNormalMatchTest>();
    return race && race->IsRacing();
  };
  RaceTrace trace;
  for (int frame = 0; frame < 3000 && !racing(); ++frame) game.Step();
  EXPECT_TRUE(racing());
  game::NormalMatchLoadSystem* match = game::NormalMatchLoadSystem::Get();
  game::CarEntity* player = game::LocalPlayerCarSystem::LocalPlayerCar();
  if (!racing() || !match || !player) return trace;
  trace.opponents = static_cast<int>(match->AiCarList().size());
  for (int frame = 0; frame < 240; ++frame) {
    game.Step();
    std::vector<const game::CarEntity*> cars{player};
    cars.insert(cars.end(), match->AiCarList().begin(), match->AiCarList().end());
    for (const game::CarEntity* car : cars) {
      const engine::Vector3 p = car->CachedTransform().Position();
      trace.poses.insert(trace.poses.end(), {p.x, p.y, p.z});
    }
  }
  game.Shutdown();
  return trace;
}

TEST(GameAppShutdown, ASecondGameAppPlaysTheSameSeededRaceAsTheFirst) {
  const RaceTrace first = PlayARace("first-run");
  ASSERT_GT(first.opponents, 0);
  // Shut down: the settings and the physics world of the run are gone.
  EXPECT_EQ(game::SettingRegistry::NormalLevelAiSetting(), nullptr);
  EXPECT_EQ(game::SettingRegistry::GameSetting(), nullptr);
  EXPECT_FALSE(engine::Physics::AutoSyncTransforms());

  const RaceTrace second = PlayARace("second-run");
  EXPECT_EQ(second.opponents, first.opponents);
  ASSERT_EQ(second.poses.size(), first.poses.size());
  // Bit for bit: the same seed, the same start, the same simulation.
  EXPECT_EQ(std::memcmp(second.poses.data(), first.poses.data(), first.poses.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace app
