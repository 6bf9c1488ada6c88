// A seeded race plays the same every time: the race-again entrance over several whole races, with
// every car's position and rotation bits hashed every frame and the player's place at each
// finish, against the record of the build that wrote it. A change that should only make the race
// cheaper (caches, fewer queries, other containers) must leave both untouched; a change meant to
// alter the race writes the record anew (the test prints what it got).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "race/entities/car_entity.h"
#include "race/hud/match_evaluation_form.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/match_place_system.h"
#include "race/track/normal_match_load_system.h"
#include "framework/framework.h"
#include "test_support/headless_game_test.h"

namespace game {
namespace {

class Fnv1a {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  }
  void Add(const engine::Transform& transform) {
    const engine::Vector3 p = transform.Position();
    const engine::Quaternion q = transform.Rotation();
    const float bits[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
    Add(bits, sizeof bits);
  }
  std::uint64_t Value() const { return hash; }

 private:
  std::uint64_t hash = 14695981039346656037ull;
};

struct Replay {
  std::uint64_t poses = 0;
  std::string places;  // the player's place at each evaluation, in order
};

class RaceReplay : public testing::HeadlessGameTest {
 protected:
  Replay Play(std::uint32_t seed, int frames) {
    testing::GameStart start;
    start.entrance = "ProcedureNormalMatchTest";
    start.seed = seed;
    StartGame(start);
    Fnv1a hash;
    Replay replay;
    bool evaluating = false;
    bool collected = false;
    for (int frame = 0; frame < frames; ++frame) {
      game->Step();
      auto* race = framework::Framework::Get().Procedures().GetProcedure<ProcedureNormalMatchTest>();
      // The results' reward taken once, as soon as it may be: the next match loads.
      auto* results = UIUtility::GetUIForm<MatchEvaluationForm>(UIFormId::MatchEvaluationForm);
      if (results && !results->IsPresenting() && !collected) {
        results->Collect();
        collected = true;
      }
      if (race && !race->IsRaceEvaluation()) collected = false;
      if (!race || !race->IsRacing()) continue;
      if (CarEntity* player = LocalPlayerCarSystem::LocalPlayerCar()) hash.Add(player->CachedTransform());
      if (auto* match = NormalMatchLoadSystem::Get())
        for (CarEntity* car : match->AiCarList()) hash.Add(car->CachedTransform());
      const bool nowEvaluating = race->IsRaceEvaluation();
      if (nowEvaluating && !evaluating && MatchPlaceSystem::Get())
        replay.places += std::to_string(MatchPlaceSystem::Get()->Place()) + " ";
      evaluating = nowEvaluating;
    }
    replay.poses = hash.Value();
    return replay;
  }
};

TEST_F(RaceReplay, SeededRacesPlayTheSameFrameForFrame) {
  struct Case {
    std::uint32_t seed;
    std::uint64_t poses;
    const char* places;
  };
  // Five minutes of racing each.
  constexpr int kFrames = 18000;
  const Case cases[] = {
      {2, 0xc43b37b75168be67ull, "1 6 5 5 6 2 "},
      {4, 0x3f2409073267bb02ull, "1 5 1 3 6 9 2 "},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE("seed " + std::to_string(expected.seed));
    const Replay got = Play(expected.seed, kFrames);
    std::printf("seed %u: poses 0x%016llxull, places \"%s\"\n", expected.seed,
                static_cast<unsigned long long>(got.poses), got.places.c_str());
    EXPECT_EQ(got.poses, expected.poses);
    EXPECT_EQ(got.places, expected.places);
    TearDown();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
}

}  // namespace
}  // namespace game
