// Placing on a real match: a short track, the player's car and the opponents shown from their
// templates and put at known distances by moving their road probes.
#include <gtest/gtest.h>

#include "engine/core/log.h"

#include <vector>

#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/settings/ai_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "race/components/ai/car_ai_start_boosting.h"
#include "race/components/car/car_model_loader.h"
#include "race/components/car/car_race_complete_flag.h"
#include "race/components/road/road_detector.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/match_place_system.h"
#include "race/track/normal_match_load_system.h"
#include "engine/math/vector_math.h"
#include "race/track/road_path_utility.h"
#include "track_fixture.h"

namespace game::testing {
namespace {

// Sets up short straight matches from inline settings and checks the player's place, the trimming
// of the road ahead, and the opponents and ramp around the player. The load system lays the road,
// then come the player's car, the opponents and the ramp, in that order, because each step builds
// on the ones before. Cars are not driven: tests move the probe of a car's RoadDetector to a known
// distance, and MatchPlaceSystem reads the new position in the next frames. Distances count from
// the entrance of the lead-in, so the start line lies one lead-in length along.
template <typename T>
std::shared_ptr<T> Asset(const std::string& json) {
  return ReadSettingAsset<T>(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()),
                             "Setting/Test.asset");
}

// A match with the player and three opponents, ready to be placed. MatchPlaceSystem is left for
// the tests to add, so they choose when placing begins.
class TrackPlaceTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    // Subscribed before anything is loaded, so that places holds the events from the first one on.
    // The handler captures this and must be removed before the fixture goes.
    GameEvents::Subscribe(LocalPlayerPlaceChangedEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) {
                            places.push_back(static_cast<const LocalPlayerPlaceChangedEventArgs&>(e).Place());
                          });
    // Twenty straight units and three opponents 20, 24 and 28 ahead of the player.
    const auto road = Asset<RoadSetting>(R"({"roadUnitCount": 20, "horizontalCurveRoadUnitMaxCount": 0,
                                             "verticalCurveRoadUnitMaxCount": 0, "planeBoosterSpawnMinCount": 0})");
    const auto ai = Asset<AiSetting>(R"({"aiCount": 3, "lowAiLevelSpawnProbability": 1, "aiLeadingDistanceAtStart": 20,
                                         "eachAiDistanceAtStartPoint": 4})");
    // Both systems are added first, because the sequence below reaches them through Get.
    SystemEntry::AddSystem(std::make_unique<NormalMatchLoadSystem>());
    SystemEntry::AddSystem(std::make_unique<LocalPlayerCarSystem>());
    // The settings are passed as parameters, which a coroutine copies into its own frame, so they
    // live as long as the sequence does.
    ASSERT_TRUE(Run([](std::shared_ptr<const RoadSetting> r, std::shared_ptr<const AiSetting> a) -> framework::Task<void> {
      co_await NormalMatchLoadSystem::Get()->LoadRoadAsync(r);
      CarEntity* car = co_await LocalPlayerCarSystem::Get()->LoadLocalPlayerCarAsync();
      // The origin is the entrance of unit 0, which makes the player's distance exactly Start().
      car->CachedTransform().SetPosition(engine::Vectors::Zero);
      car->Add<RoadDetector>("local player road detector");
      // Last, because the opponents are set out from the car passed in: 20, 24 and 28 units ahead
      // of it.
      co_await NormalMatchLoadSystem::Get()->SpawnAiCarsAsync(car, a);
    }(road, ai)));
    // A load that threw also ends the sequence, so the result of Run alone does not show it.
    ASSERT_EQ(error, "");
    match = NormalMatchLoadSystem::Get();
    player = LocalPlayerCarSystem::LocalPlayerCar();
    ASSERT_EQ(match->AiCarList().size(), 3u);
  }
  void TearDown() override {
    // Must come before the base class tears the game down, and while places still exists.
    GameEvents::Unsubscribe(LocalPlayerPlaceChangedEventArgs::EventId, this);
    TrackFixture::TearDown();
  }

  /** Puts a car's road probe at a distance from the start of the track. */
  void MoveTo(CarEntity* car, float distance) {
    auto* detector = car->Get<RoadDetector>(EntityComponentID::RoadDetector);
    float sum = 0;
    for (RoadEntity* piece : match->AllRoadList()) {
      // Finds the first piece that ends at or beyond the distance and turns the rest into a share
      // of it. With pieces of 30, distance 45 is share 0.5 of the second one. An exact joint
      // counts to the earlier piece, and a distance past the end of the track leaves the probe
      // where it was.
      if (distance <= sum + piece->RoadLength()) {
        detector->ProbeTransform()->SetPosition(piece->GetRoadCenterPositionAlongRoadPercent((distance - sum) / piece->RoadLength()));
        // Looks for the road at once, so callers can read CurrentRoad without running a frame.
        detector->Detect();
        return;
      }
      sum += piece->RoadLength();
    }
  }
  // Length of the lead-in, which is the distance of the start line. Tests add to it to name a spot
  // relative to the start.
  float Start() const { return match->AllRoadList().front()->RoadLength(); }
  CarEntity* Ai(int i) const { return match->AiCarList()[static_cast<std::size_t>(i)]; }

  NormalMatchLoadSystem* match = nullptr;
  CarEntity* player = nullptr;
  // The places announced by events, in order. A frame without a change must add nothing.
  std::vector<int> places;
};

TEST_F(TrackPlaceTest, ThePlayerStartsLastAndGainsOnePlaceAFrame) {
  const float lead = Start();
  EXPECT_NEAR(RoadPathUtility::GetCarDistanceFromStart(*Ai(0), match->AllRoadList()) - lead, 20, 1e-2f);
  EXPECT_NEAR(RoadPathUtility::GetCarDistanceFromStart(*Ai(2), match->AllRoadList()) - lead, 28, 1e-2f);
  SystemEntry::AddSystem(std::make_unique<MatchPlaceSystem>());
  Step(2);
  MatchPlaceSystem* placing = MatchPlaceSystem::Get();
  ASSERT_NE(placing, nullptr);
  // Last of four cars: the player and three opponents ahead.
  EXPECT_EQ(placing->Place(), 4);
  EXPECT_EQ(placing->CarCount(), 4);
  // The first placing is announced too, and once only, although two frames have run.
  EXPECT_EQ(places, std::vector<int>{4});
  EXPECT_NEAR(placing->LocalPlayerProgress(), lead / placing->TotalRoadLength(), 1e-4f);
  // The leader is the third opponent, 28 ahead of the start.
  EXPECT_NEAR(placing->FirstPlaceProgress(), (lead + 28) / placing->TotalRoadLength(), 1e-3f);

  // Past the two nearest opponents at once: one place this frame, the next one the frame after.
  MoveTo(player, lead + 25);
  // At 25 the player is ahead of the opponents at 20 and 24, which is worth two places, but one
  // frame grants one of them.
  Step();
  EXPECT_EQ(placing->Place(), 3);
  Step();
  EXPECT_EQ(placing->Place(), 2);
  Step(3);
  // The opponent at 28 is still ahead, so more frames change nothing.
  EXPECT_EQ(placing->Place(), 2);
  // A place once gained is kept, even when an opponent passes the player again.
  MoveTo(Ai(0), lead + 40);
  // With opponents now at 40 and 28 the player at 25 would be third by distance, but the place
  // does not fall back.
  Step(2);
  EXPECT_EQ(placing->Place(), 2);
  // Each gain was announced once, and being passed again announced nothing.
  EXPECT_EQ(places, (std::vector<int>{4, 3, 2}));
  // Once over the line the place is settled, even past the last opponent or off the road.
  player->Add<CarRaceCompleteFlag>();
  // At 60 the player is ahead of the opponents at 40 and 28 and would be first without the flag
  // added just before.
  MoveTo(player, lead + 60);
  Step(3);
  EXPECT_EQ(placing->Place(), 2);
}

TEST_F(TrackPlaceTest, ACarOverNoPieceKeepsWhereItWasLastSeen) {
  SystemEntry::AddSystem(std::make_unique<MatchPlaceSystem>());
  Step(2);
  MatchPlaceSystem* placing = MatchPlaceSystem::Get();
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // The nearest opponent, 20 ahead, leaves the road (a piece taken away under it).
  auto* lost = Ai(0)->Get<RoadDetector>(EntityComponentID::RoadDetector);
  // Far below and beside the track, where the probe finds no piece.
  lost->ProbeTransform()->SetPosition({500, -200, 0});
  lost->Detect();
  // The rest of the test means nothing if the probe still sees a road, so this stops it at once.
  ASSERT_EQ(lost->CurrentRoad(), nullptr);
  MoveTo(player, Start() + 15);
  // The lost opponent still counts at 20, so the player at 15 remains fourth however many frames
  // pass.
  Step(3);
  EXPECT_EQ(placing->Place(), 4) << "still behind where it was last seen";
  MoveTo(player, Start() + 21);
  Step();
  // 21 is beyond the remembered 20, and this opponent can be passed like one on the road.
  EXPECT_EQ(placing->Place(), 3);
  // The player over no piece either: its progress stays where it was.
  const float progress = placing->LocalPlayerProgress();
  auto* own = player->Get<RoadDetector>(EntityComponentID::RoadDetector);
  own->ProbeTransform()->SetPosition({500, -200, 0});
  own->Detect();
  Step(3);
  engine::Log::SetSink({});
  EXPECT_FLOAT_EQ(placing->LocalPlayerProgress(), progress);
  // No error may be logged in all these frames without a road. The message after << is evaluated
  // only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TrackPlaceTest, AFinishedLeaderCannotBePassed) {
  SystemEntry::AddSystem(std::make_unique<MatchPlaceSystem>());
  Step();
  MatchPlaceSystem* placing = MatchPlaceSystem::Get();
  // Marks the leader, 28 ahead of the start, as finished without moving it.
  Ai(2)->Add<CarRaceCompleteFlag>();
  MoveTo(player, Start() + 100);
  // Two frames are enough for the two gains from fourth to second. The others would show a third
  // gain that must not come.
  Step(6);
  EXPECT_EQ(placing->Place(), 2);
  // A finished car counts as being at the end, whatever its probe says. The player's progress
  // still comes from its distance.
  EXPECT_FLOAT_EQ(placing->FirstPlaceProgress(), 1);
  EXPECT_NEAR(placing->LocalPlayerProgress(), (Start() + 100) / placing->TotalRoadLength(), 1e-3f);
}

TEST_F(TrackPlaceTest, TheFirstRaceKeepsAFewPiecesAheadOfThePlayerAndMovesTheFinishUp) {
  const int keep = SettingRegistry::GameSetting()->FirstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace();
  // The player's piece has 17 units between it and the finish line, so a count below 15 leaves at
  // least three to take away.
  ASSERT_LT(keep, 15);
  // A copy, because trimming changes the system's own list and the test compares with the old
  // order.
  const RoadList before = match->AllRoadList();
  ASSERT_EQ(before.size(), 22u);
  // The player on the fourth piece of the list (the lead-in, then units 0, 1, 2).
  auto at = std::next(before.begin(), 3);
  float sum = 0;
  for (auto it = before.begin(); it != at; ++it) sum += (*it)->RoadLength();
  // The middle of the piece, so that the probe is clear of both joints.
  MoveTo(player, sum + (*at)->RoadLength() * 0.5f);
  ASSERT_EQ(player->Get<RoadDetector>(EntityComponentID::RoadDetector)->CurrentRoad(), *at);

  match->TrimRoadAheadOfPlayer();
  const RoadList& after = match->AllRoadList();
  // The four pieces up to the player's own, the ones kept ahead and the finish line. Keeping 5
  // would leave 10.
  ASSERT_EQ(after.size(), static_cast<std::size_t>(4 + keep + 1));
  RoadEntity* keptLast = *std::next(after.begin(), 3 + keep);
  EXPECT_EQ(keptLast, *std::next(before.begin(), 3 + keep));
  EXPECT_EQ(after.back(), before.back()) << "the finish line stays the last piece";
  // With units taken out the finish line has to move up, and its entrance must meet the exit of
  // the last piece kept.
  EXPECT_LT(engine::Distance(keptLast->ExitTransform()->Position(), after.back()->EntranceTransform()->Position()), 1e-3f);
  // The unit list shrinks along with the full list. It is two shorter, as it leaves out the
  // lead-in and the finish line.
  EXPECT_EQ(match->RoadUnitList().size(), static_cast<std::size_t>(3 + keep));
  // The pieces between the last one kept and the finish line are no longer available, so they are
  // gone from the scene and not just from the lists.
  for (auto it = std::next(before.begin(), 4 + keep); it != std::prev(before.end()); ++it) EXPECT_FALSE((*it)->Available());

  // Further on, fewer pieces than that are left before the finish: nothing more goes.
  at = std::next(after.begin(), 6);
  sum = 0;
  for (auto it = after.begin(); it != at; ++it) sum += (*it)->RoadLength();
  // Three pieces further on than before, so three fewer than the kept count lie between the player
  // and the finish line.
  MoveTo(player, sum + 1);
  match->TrimRoadAheadOfPlayer();
  EXPECT_EQ(match->AllRoadList().size(), static_cast<std::size_t>(4 + keep + 1));
}

TEST_F(TrackPlaceTest, PlacingNeedsAMatchAndAPlayer) {
  // The match stays and only the player's system goes, so both calls below fail for the lack of a
  // car.
  SystemEntry::RemoveSystem(SystemId::LocalPlayerCarSystem);
  Step();
  // Made on the stack and not added to SystemEntry, so the exception from OnInit comes straight to
  // this catch.
  MatchPlaceSystem placing;
  try {
    placing.OnInit();
    FAIL() << "placing started without the player's car";
  } catch (const GameException& e) {
    // The text says that the player's car cannot be obtained.
    EXPECT_STREQ(e.what(), "MatchPlaceSystem 无法获取到玩家的车辆");
  }
  try {
    // Trimming counts from the player's piece, so it needs the car as well and refuses with its
    // own message.
    match->TrimRoadAheadOfPlayer();
    FAIL() << "the road was trimmed without the player's car";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "local player is null");
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Loads matches whose opponents and ramp depend on the test's own settings.
class FieldTest : public TrackFixture {
 protected:
  /** A straight track, the player's car at the start and opponents from this setting. */
  void Build(const std::string& aiJson, const std::string& roadJson) {
    // Kept as members, because the tests hand the same settings to StartAiCars after the load.
    road = Asset<RoadSetting>(roadJson);
    ai = Asset<AiSetting>(aiJson);
    SystemEntry::AddSystem(std::make_unique<NormalMatchLoadSystem>());
    SystemEntry::AddSystem(std::make_unique<LocalPlayerCarSystem>());
    // This holds even if the load throws. The check of error is left to the tests, since one of
    // them expects a failure.
    ASSERT_TRUE(Run([](std::shared_ptr<const RoadSetting> r, std::shared_ptr<const AiSetting> a) -> framework::Task<void> {
      co_await NormalMatchLoadSystem::Get()->LoadRoadAsync(r);
      CarEntity* car = co_await LocalPlayerCarSystem::Get()->LoadLocalPlayerCarAsync();
      car->Add<RoadDetector>("local player road detector");
      co_await NormalMatchLoadSystem::Get()->SpawnAiCarsAsync(car, a);
      // The ramp's place is counted among the opponents, so they have to be there first.
      co_await NormalMatchLoadSystem::Get()->SpawnRampBoosterAsync(a, r);
    }(road, ai)));
    match = NormalMatchLoadSystem::Get();
  }
  int LevelOf(CarEntity* car) { return car->Get<CarModelLoader>(EntityComponentID::CarModelLoader)->CarLevel(); }

  std::shared_ptr<RoadSetting> road;
  std::shared_ptr<AiSetting> ai;
  NormalMatchLoadSystem* match = nullptr;
};

// Thirty straights without plane boosters. The ramp takes place 5 among the opponents, with an
// extra gap of 100, so a field of fewer than five cannot hold it.
constexpr const char* kStraightTrack = R"({"roadUnitCount": 30, "horizontalCurveRoadUnitMaxCount": 0,
    "verticalCurveRoadUnitMaxCount": 0, "planeBoosterSpawnMinCount": 0, "rampBoosterSpawnPlaceInCars": 5,
    "rampBoosterDistanceToNextCar": 100})";

TEST_F(FieldTest, WeakOpponentsComeFirstAndTheRampStartsAtOnceWhenItLeadsTheField) {
  // Five opponents, 0.8 of them weak: four from the weak range, one from the strong; none at the
  // player's best level (1: weak 1..7, strong 2..4).
  Build(R"({"aiCount": 5, "lowAiLevelSpawnProbability": 0.8, "aiLeadingDistanceAtStart": 20,
            "eachAiDistanceAtStartPoint": 4, "eachAiDistanceInMatch": 30})", kStraightTrack);
  ASSERT_EQ(error, "");
  ASSERT_EQ(match->AiCarList().size(), 5u);
  for (int i = 0; i < 4; ++i) {
    const int level = LevelOf(match->AiCarList()[static_cast<std::size_t>(i)]);
    EXPECT_GE(level, 2);
    EXPECT_LE(level, 7);
    if (i > 0) {
      // Strictly rising, because the weak levels are distinct and sorted.
      EXPECT_GT(level, LevelOf(match->AiCarList()[static_cast<std::size_t>(i - 1)]));
    }
  }
  // Not compared with the one before it: the strong range is drawn on its own and may give a lower
  // level than the last weak opponent's.
  const int strong = LevelOf(match->AiCarList()[4]);
  EXPECT_GE(strong, 2);
  EXPECT_LE(strong, 4);
  EXPECT_EQ(match->AiCarList()[3]->GameObject()->Name(), "AI 3");

  // The ramp leads the field: it moves off at once, 20 + 30 from the start of the road.
  ASSERT_EQ(match->BoosterList().size(), 1u);
  BoosterEntity* ramp = match->BoosterList().front();
  EXPECT_TRUE(ramp->ContainComponent(EntityComponentID::RampBoosterMovement));
  // A ramp gets one of the two components: it either moves off or waits. Here it must not wait.
  EXPECT_FALSE(ramp->ContainComponent(EntityComponentID::RampBoosterStartWaiting));
  auto* probe = ramp->Get<RoadDetector>(EntityComponentID::RoadDetector);
  ASSERT_NE(probe, nullptr);
  EXPECT_NEAR(RoadPathUtility::GetDistanceFromStart(match->AllRoadList(), probe->CurrentRoad(), probe->RoadCenterPoint()), 50,
              1e-2f);

  // Every opponent from the ramp on keeps the extra gap behind it.
  match->StartAiCars(ai, *road);
  for (std::size_t i = 0; i < 5; ++i) {
    auto* rush = match->AiCarList()[i]->Get<CarAiStartBoosting>(EntityComponentID::CarAiStartBoosting);
    ASSERT_NE(rush, nullptr);
    // The first opponent's target is 20 + 30 + 100 = 150 and the fifth's is 20 + 150 + 100 = 270.
    EXPECT_FLOAT_EQ(rush->TargetDistance(), 20 + 30 * static_cast<float>(i + 1) + 100);
  }
}

TEST_F(FieldTest, RangesNarrowerThanTheFieldRepeatLevelsInsteadOfFailingTheLoad) {
  // Five strong opponents from the strong range 2..4: three levels, so two repeat, and it is told.
  std::vector<std::string> warnings;
  // Set before the load, because the warning is given while the opponents are spawned.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  Build(R"({"aiCount": 9, "lowAiLevelSpawnProbability": 0.5})", kStraightTrack);
  engine::Log::SetSink({});
  ASSERT_EQ(error, "");
  // All nine are there: too few levels lead to repeats and not to a smaller field.
  ASSERT_EQ(match->AiCarList().size(), 9u);
  // Half of nine makes four weak opponents, so the strong ones start at index 4.
  for (std::size_t i = 4; i < 9; ++i) {
    const int level = LevelOf(match->AiCarList()[i]);
    EXPECT_GE(level, 2) << i;
    EXPECT_LE(level, 4) << i;
  }
  // One warning for the whole load. The four weak opponents fit into levels 2 to 7 without
  // repeats.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("opponents share levels"), std::string::npos) << warnings[0];
}

TEST_F(FieldTest, ARampFurtherBackThanTheFieldIsTheGamesError) {
  Build(R"({"aiCount": 4, "lowAiLevelSpawnProbability": 0.5})", kStraightTrack);
  // The exception of the load, kept by Run. It names both numbers, the ramp's place 5 and the 4
  // opponents.
  EXPECT_EQ(error, "加速斜坡所在名次异常,比AI个数还少,ramp booster place: 5,ai count: 4");
  EXPECT_TRUE(match->BoosterList().empty());
  try {
    // Starting the opponents checks the ramp's place again, so a failed load cannot slip through
    // to the start.
    match->StartAiCars(ai, *road);
    FAIL() << "the opponents started around a ramp that cannot be placed";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "加速斜坡所在名次异常,比AI个数还少,ramp booster place: 5,ai count: 4");
  }
}

}  // namespace
}  // namespace game::testing
