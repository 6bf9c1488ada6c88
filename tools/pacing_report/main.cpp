// pacing_report [--from L] [--to L] [--seeds N] [--ai-speed S] [--content-dir DIR]: races seeded bot
// races with the shipped settings, one at each race level from L to L (2 to 40 by default) for each
// of N seeds (1 by default), headless and flat out, the opponents at the speed the game's difficulty
// gives them (a new record's, the floor of its curve, unless --ai-speed sets the record's speed
// first), and prints per race how long the player chased the back of
// the field, how long the player then drove alone at the front before the finish, the finish time
// and the place. A table in Markdown, then the worst figures against the pacing goals: the back of
// the field reached within 8 s, at most 10 s alone at the front.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/game_app.h"
#include "core/settings/car_setting.h"
#include "core/settings/setting_registry.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "data/game_data_system.h"
#include "engine/core/time.h"
#include "framework/framework.h"
#include "platform/headless/headless_platform.h"
#include "race/hud/race_standings.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "services/difficulty/ai_difficulty_system.h"

namespace {

constexpr float kBackOfFieldGoal = 8;
constexpr float kAloneGoal = 10;

struct Race {
  int level = 0;
  std::uint32_t seed = 0;
  int cars = 0;
  float behindField = -1;  // seconds from the start until the player passed the last opponent
  float aloneAtFront = 0;  // seconds in the lead before the finish, since the lead was last taken
  float finish = -1;       // seconds from the start to the player's finish; -1 when it never came
  int place = 0;
  float aiSpeed = 0;  // the opponents' speed once their start rush is over
};

game::ProcedureNormalMatchTest* Match() {
  return framework::Framework::Get().Procedures().GetProcedure<game::ProcedureNormalMatchTest>();
}

Race RunRace(int level, std::uint32_t seed, const std::string& contentDir, std::optional<float> aiSpeed) {
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / fmt::format("torqueyard-pacing-{0}-{1}-{2}", getpid(), level, seed);
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  app::LaunchOptions options;
  options.headless = true;
  options.bot = true;
  options.seedGiven = true;
  options.seed = seed;
  options.entrance = "ProcedureNormalMatchTest";
  options.ads = "instant";
  options.contentDir = contentDir;
  options.dataDir = dataDir.string();
  Race race;
  race.level = level;
  race.seed = seed;
  {
    app::GameApp game(options, std::make_unique<platform::HeadlessPlatform>());
    game.Start();
    game.Loop().SetRendering(false);
    // The career's race level is set before the first match reads it.
    for (int i = 0; i < 600 && !(game::GameDataSystem::Get() && game::SettingRegistry::NormalLevelAiSetting()); ++i)
      game.Step();
    game::GameDataSystem* data = game::GameDataSystem::Get();
    if (!data) throw std::runtime_error("the game's record never came up");
    while (data->RaceLevel() < level) data->IncreaseRaceLevel();
    // The match entrance skips the launch, which starts the opponents' difficulty: without it they
    // would drive at their car setting's own speed, which no race of the game uses.
    if (aiSpeed) data->SetAiForwardSpeed(*aiSpeed);
    if (!game::SystemEntry::ContainSystem(game::SystemId::AiDifficultySystem))
      game::SystemEntry::AddSystem(std::make_unique<game::AiDifficultySystem>());

    int frames = 0;
    for (; frames < 60 * 60 && !(Match() && Match()->IsRacing()); ++frames) game.Step();
    const double start = engine::Time::GetTime();
    if (const auto& ai = game::SettingRegistry::AiCarSetting()) race.aiSpeed = ai->ForwardSpeed();
    float leadSince = -1;
    for (int i = 0; i < 60 * 240 && Match() && !Match()->IsRaceEvaluation(); ++i) {
      game.Step();
      const game::RaceStandings* standings = game::RaceStandings::Current();
      if (!standings) continue;
      const float t = static_cast<float>(engine::Time::GetTime() - start);
      race.cars = standings->CarCount();
      race.place = standings->Place();
      if (race.behindField < 0 && race.place < race.cars) race.behindField = t;
      if (race.place == 1 && leadSince < 0) leadSince = t;
      if (race.place != 1) leadSince = -1;
      if (Match()->IsRaceEvaluation()) {
        race.finish = t;
        race.aloneAtFront = leadSince >= 0 ? t - leadSince : 0;
      }
    }
    game.Shutdown();
  }
  std::filesystem::remove_all(dataDir);
  return race;
}

int Main(int argc, char** argv) {
  int from = 2, to = 40, seeds = 1;
  std::optional<float> aiSpeed;
  std::string contentDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--from") from = std::stoi(next());
    else if (arg == "--to") to = std::stoi(next());
    else if (arg == "--seeds") seeds = std::stoi(next());
    else if (arg == "--ai-speed") aiSpeed = std::stof(next());
    else if (arg == "--content-dir") contentDir = next();
    else throw std::invalid_argument("unknown option " + arg);
  }
  if (from < 2 || to < from || seeds < 1) throw std::invalid_argument("levels from 2 up, and at least one seed");

  std::printf("| level | seed | behind the field, s | alone at the front, s | finish, s | place |\n");
  std::printf("|---|---|---|---|---|---|\n");
  std::vector<Race> races;
  for (int level = from; level <= to; ++level) {
    for (int s = 0; s < seeds; ++s) {
      const Race r = RunRace(level, static_cast<std::uint32_t>(level * 100 + s), contentDir, aiSpeed);
      races.push_back(r);
      std::printf("| %d | %u | %s | %.1f | %s | %d / %d |\n", r.level, r.seed,
                  r.behindField < 0 ? "never passed" : fmt::format("{0:.1f}", r.behindField).c_str(), r.aloneAtFront,
                  r.finish < 0 ? "no finish" : fmt::format("{0:.1f}", r.finish).c_str(), r.place, r.cars);
      std::fflush(stdout);
    }
  }
  float worstBehind = 0, worstAlone = 0, finishSum = 0, placeSum = 0;
  int wins = 0, finished = 0, neverPassed = 0;
  for (const Race& r : races) {
    if (r.behindField < 0) ++neverPassed;
    worstBehind = std::max(worstBehind, r.behindField);
    worstAlone = std::max(worstAlone, r.aloneAtFront);
    if (r.finish >= 0) {
      ++finished;
      finishSum += r.finish;
      placeSum += static_cast<float>(r.place);
      wins += r.place == 1 ? 1 : 0;
    }
  }
  std::printf("\n%zu races, %d finished: won %d, mean place %.2f, mean finish %.1f s; opponents at %.1f m/s\n",
              races.size(), finished, wins, finished ? placeSum / static_cast<float>(finished) : 0.0f,
              finished ? finishSum / static_cast<float>(finished) : 0.0f, races.empty() ? 0.0f : races.back().aiSpeed);
  std::printf("longest behind the field %.1f s (goal %.0f s)%s; longest alone at the front %.1f s (goal %.0f s)\n",
              worstBehind, kBackOfFieldGoal, neverPassed ? fmt::format(", {0} never passed it", neverPassed).c_str() : "",
              worstAlone, kAloneGoal);
  const bool met = neverPassed == 0 && worstBehind <= kBackOfFieldGoal && worstAlone <= kAloneGoal;
  std::printf("%s\n", met ? "goals met" : "goals missed");
  return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pacing_report: %s\n", e.what());
    return 2;
  }
}
