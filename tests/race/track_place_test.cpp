// Placing on a real match: a short track, the player's car and the opponents shown from their
// templates and put at known distances by moving their road probes.
#include <gtest/gtest.h>

#include <vector>

#include "core/events/game_events.h"
#include "core/events/local_player_place_changed_event_args.h"
#include "core/game_exception.h"
#include "core/settings/ai_setting.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "race/components/car/car_race_complete_flag.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/match_place_system.h"
#include "race/track/normal_match_load_system.h"
#include "race/track/road_path_utility.h"
#include "track_fixture.h"

namespace game::testing {
namespace {

template <typename T>
std::shared_ptr<T> Asset(const std::string& json) {
  return ReadSettingAsset<T>(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()),
                             "Setting/Test.asset");
}

class TrackPlaceTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    GameEvents::Subscribe(LocalPlayerPlaceChangedEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs& e) {
                            places.push_back(static_cast<const LocalPlayerPlaceChangedEventArgs&>(e).Place());
                          });
    // Twenty straight units and three opponents 20, 24 and 28 ahead of the player.
    const auto road = Asset<RoadSetting>(R"({"roadUnitCount": 20, "horizontalCurveRoadUnitMaxCount": 0,
                                             "verticalCurveRoadUnitMaxCount": 0, "planeBoosterSpawnMinCount": 0})");
    const auto ai = Asset<AiSetting>(R"({"aiCount": 3, "lowAiLevelSpawnProbability": 1, "aiLeadingDistanceAtStart": 20,
                                         "eachAiDistanceAtStartPoint": 4})");
    SystemEntry::AddSystem(std::make_unique<NormalMatchLoadSystem>());
    SystemEntry::AddSystem(std::make_unique<LocalPlayerCarSystem>());
    ASSERT_TRUE(Run([](std::shared_ptr<const RoadSetting> r, std::shared_ptr<const AiSetting> a) -> framework::Task<void> {
      co_await NormalMatchLoadSystem::Get()->LoadRoadAsync(r);
      CarEntity* car = co_await LocalPlayerCarSystem::Get()->LoadLocalPlayerCarAsync();
      car->CachedTransform().SetPosition(engine::Vectors::Zero);
      car->Add<RoadDetector>("local player road detector");
      co_await NormalMatchLoadSystem::Get()->SpawnAiCarsAsync(car, a, r);
    }(road, ai)));
    ASSERT_EQ(error, "");
    match = NormalMatchLoadSystem::Get();
    player = LocalPlayerCarSystem::LocalPlayerCar();
    ASSERT_EQ(match->AiCarList().size(), 3u);
  }
  void TearDown() override {
    GameEvents::Unsubscribe(LocalPlayerPlaceChangedEventArgs::EventId, this);
    TrackFixture::TearDown();
  }

  /** Puts a car's road probe at a distance from the start of the track. */
  void MoveTo(CarEntity* car, float distance) {
    auto* detector = car->Get<RoadDetector>(EntityComponentID::RoadDetector);
    float sum = 0;
    for (RoadEntity* piece : match->AllRoadList()) {
      if (distance <= sum + piece->RoadLength()) {
        detector->ProbeTransform()->SetPosition(piece->GetRoadCenterPositionAlongRoadPercent((distance - sum) / piece->RoadLength()));
        detector->Detect();
        return;
      }
      sum += piece->RoadLength();
    }
  }
  float Start() const { return match->AllRoadList().front()->RoadLength(); }
  CarEntity* Ai(int i) const { return match->AiCarList()[static_cast<std::size_t>(i)]; }

  NormalMatchLoadSystem* match = nullptr;
  CarEntity* player = nullptr;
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
  EXPECT_EQ(placing->Place(), 4);
  EXPECT_EQ(placing->CarCount(), 4);
  EXPECT_EQ(places, std::vector<int>{4});
  EXPECT_NEAR(placing->LocalPlayerProgress(), lead / placing->TotalRoadLength(), 1e-4f);
  EXPECT_NEAR(placing->FirstPlaceProgress(), (lead + 28) / placing->TotalRoadLength(), 1e-3f);

  // Past the two nearest opponents at once: one place this frame, the next one the frame after.
  MoveTo(player, lead + 25);
  Step();
  EXPECT_EQ(placing->Place(), 3);
  Step();
  EXPECT_EQ(placing->Place(), 2);
  Step(3);
  EXPECT_EQ(placing->Place(), 2);
  // A place once gained is kept, even when an opponent passes the player again.
  MoveTo(Ai(0), lead + 40);
  Step(2);
  EXPECT_EQ(placing->Place(), 2);
  EXPECT_EQ(places, (std::vector<int>{4, 3, 2}));
  // Once over the line the place is settled, even past the last opponent or off the road.
  player->Add<CarRaceCompleteFlag>();
  MoveTo(player, lead + 60);
  Step(3);
  EXPECT_EQ(placing->Place(), 2);
}

TEST_F(TrackPlaceTest, AFinishedLeaderCannotBePassed) {
  SystemEntry::AddSystem(std::make_unique<MatchPlaceSystem>());
  Step();
  MatchPlaceSystem* placing = MatchPlaceSystem::Get();
  Ai(2)->Add<CarRaceCompleteFlag>();
  MoveTo(player, Start() + 100);
  Step(6);
  EXPECT_EQ(placing->Place(), 2);
  EXPECT_FLOAT_EQ(placing->FirstPlaceProgress(), 1);
  EXPECT_NEAR(placing->LocalPlayerProgress(), (Start() + 100) / placing->TotalRoadLength(), 1e-3f);
}

TEST_F(TrackPlaceTest, PlacingNeedsAMatchAndAPlayer) {
  SystemEntry::RemoveSystem(SystemId::LocalPlayerCarSystem);
  Step();
  MatchPlaceSystem placing;
  try {
    placing.OnInit();
    FAIL() << "placing started without the player's car";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "MatchPlaceSystem 无法获取到玩家的车辆");
  }
}

}  // namespace
}  // namespace game::testing
