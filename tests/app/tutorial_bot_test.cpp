// The scripted player from a first launch: it steers through the first race's lesson and does
// what every garage lesson shows, through pointer events only, and plays on from there; each
// lesson's start and end reach the analytics log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "data/game_data_system.h"
#include "data/save/tutorial_step.h"
#include "platform/headless/headless_platform.h"
#include "test_support/test_folder.h"

namespace app {
namespace {

TEST(TutorialBot, AFirstLaunchEndsTheLessonsAndRacesOn) {
  game::testing::TestFolder folder("tutorial-bot");
  LaunchOptions options;
  options.headless = true;
  options.bot = true;
  options.seedGiven = true;
  options.seed = 3;
  options.ads = "instant";
  options.seconds = 70;  // the lessons are over well within a minute
  options.dataDir = folder.Path().string();
  options.contentDir = TY_CONTENT_DIR;
  GameApp run(options, std::make_unique<platform::HeadlessPlatform>());
  run.Start();
  run.RunFrames();
  const std::string summary = run.Summary();
  const game::GameDataSystem* data = game::GameDataSystem::Get();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GuideStep(), game::TutorialStep::NeedToRaceWhenCoinNotEnough) << summary;
  EXPECT_GE(data->RaceLevel(), 2) << summary;
  EXPECT_NE(summary.find("guide step 8 (6 lessons followed)"), std::string::npos) << summary;
  run.Shutdown();  // the event log is written out

  std::vector<std::string> guideEvents;
  std::ifstream log(folder.Path() / "events.jsonl");
  for (std::string line; std::getline(log, line);) {
    const std::string name = nlohmann::json::parse(line)["event"].get<std::string>();
    if (name.find("Guide") != std::string::npos) guideEvents.push_back(name);
  }
  EXPECT_EQ(guideEvents, (std::vector<std::string>{"StartGuide", "CompleteFirstGuide", "StartSecondGuide",
                                                   "CompleteSecondGuide"}));
}

}  // namespace
}  // namespace app
