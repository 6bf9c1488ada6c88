// The race phases in the real game, headless: from the garage's RACE button, pressed through
// pointer events, through a whole race down the road to the garage again; and a fresh player's
// first launch straight into the first race.
#include <gtest/gtest.h>

#include "app/procedures/procedure_merge.h"
#include "core/settings/match_camera_setting.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/components/car/car_model_loader.h"
#include "race/entities/car_model_entity.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "core/ui/black_form.h"
#include "core/ui/tip_form.h"
#include "core/ui/ui_form_id.h"
#include "engine/ui/button.h"
#include "core/ui/ui_utility.h"
#include "framework/entity/entity_manager.h"
#include "framework/framework.h"
#include "garage/garage_scenario.h"
#include "race/components/entity_component_id.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"
#include "race/hud/match_evaluation_form.h"
#include "race/hud/race_standings.h"
#include "race/procedures/procedure_first_race.h"
#include "race/procedures/procedure_race.h"
#include "race/rewards/race_reward_system.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/match_place_system.h"
#include "race/track/normal_match_load_system.h"
#include "services/guide/guide_system.h"

namespace garage_test {
namespace {

framework::ProcedureBase* Current() { return framework::Framework::Get().Procedures().CurrentProcedure(); }

int ShownIn(const std::string& group) {
  int count = 0;
  for (framework::Entity* entity : framework::Framework::Get().Entities().GetAllLoadedEntities())
    if (entity->Group() && entity->Group()->Name() == group) ++count;
  return count;
}

class RaceScenario : public GarageScenario {
 protected:
  // A race runs well under two minutes of game time.
  static constexpr int kRaceFrames = 60 * 120;

  /** The real launch on a save; a race level of 1 goes to the first race, any other to the garage. */
  void Launch(const game::PersistenceData& save, std::uint32_t seed = 5) {
    ASSERT_TRUE(game::SaveFile::WriteAtomically(dataDir / game::SaveSettings::FileName,
                                                game::SaveFileCodec::Encode(save, game::testing::ShippedSaveKey())));
    app::LaunchOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = seed;
    options.entrance = "ProcedureLaunch";
    options.dataDir = dataDir.string();
    options.contentDir = TY_CONTENT_DIR;
    auto headless = std::make_unique<platform::HeadlessPlatform>();
    input = &headless->input;
    game = std::make_unique<app::GameApp>(options, std::move(headless));
    game->Start();
  }
  bool GarageLoaded() {
    auto* garage = dynamic_cast<game::ProcedureMerge*>(Current());
    return garage && garage->IsLoaded() && Form();
  }
};

TEST_F(RaceScenario, TheRaceButtonLeadsThroughARaceAndBackToTheGarageWithTheRaceCounted) {
  Launch(Garage({1, 1, 2}));
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Seconds(1);
  ASSERT_NE(Form()->RaceButton(), nullptr);
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureRace*>(Current()) != nullptr; }));
  auto* race = static_cast<game::ProcedureRace*>(Current());
  ASSERT_TRUE(RunUntil([&] { return race->IsRacing(); }, 1200));

  // The match as it starts: the track, the player's car, the field and the boosters.
  game::NormalMatchLoadSystem* match = game::NormalMatchLoadSystem::Get();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->AllRoadList().size(), match->RoadUnitList().size() + 2);
  EXPECT_EQ(match->AiCarList().size(), 9u);
  game::CarEntity* player = game::LocalPlayerCarSystem::LocalPlayerCar();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->ContainComponent(game::EntityComponentID::CarInput));
  EXPECT_TRUE(player->ContainComponent(game::EntityComponentID::CarLogicMove));
  for (game::CarEntity* ai : match->AiCarList()) EXPECT_TRUE(ai->ContainComponent(game::EntityComponentID::CarAiStartBoosting));
  int ramps = 0;
  for (game::BoosterEntity* booster : match->BoosterList()) ramps += booster->BoosterType() == game::BoosterType::Ramp;
  EXPECT_EQ(ramps, 1);
  EXPECT_GE(match->BoosterList().size(), 4u) << "at least the normal track's three plane boosters";
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm));
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::ControlForm));
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::RaceMatchForm));
  ASSERT_NE(game::MatchPlaceSystem::Get(), nullptr);
  EXPECT_EQ(game::RaceStandings::Current(), game::MatchPlaceSystem::Get());
  EXPECT_EQ(game::MatchPlaceSystem::Get()->CarCount(), 10);
  ASSERT_NE(game::RaceCameraSystem::GetRaceCamera(), nullptr);
  EXPECT_EQ(game::RaceCameraSystem::GetRaceCamera()->OverrideMatchCameraSetting(), nullptr) << "a short car";

  // Nobody steers: the car follows the road to the finish, and the race ends there.
  const float startProgress = game::MatchPlaceSystem::Get()->LocalPlayerProgress();
  Seconds(10);
  EXPECT_GT(game::MatchPlaceSystem::Get()->LocalPlayerProgress(), startProgress + 0.1f);
  const mpz_class coinsBefore = Data().Coins();
  ASSERT_TRUE(RunUntil([&] { return race->IsRaceEvaluation(); }, kRaceFrames));
  EXPECT_TRUE(player->ContainComponent(game::EntityComponentID::CarRaceCompleteFlag));
  EXPECT_TRUE(player->ContainComponent(game::EntityComponentID::CarBrakeAtFinish));
  ASSERT_NO_FATAL_FAILURE(TakeReward());

  // From the collect on, the coins fly and the garage follows promptly, with the results or the
  // garage on screen every frame and no black in between.
  auto* black = game::UIUtility::GetUIForm<game::BlackForm>(game::UIFormId::BlackForm);
  ASSERT_NE(black, nullptr);
  int framesToGarage = 0, blackFrames = 0, emptyFrames = 0;
  ASSERT_TRUE(RunUntil([&] {
    ++framesToGarage;
    if (black->IsMaskShown()) ++blackFrames;
    if (!game::UIUtility::IsUIFormOpen(game::UIFormId::MatchEvaluationForm) && !GarageLoaded()) ++emptyFrames;
    return GarageLoaded() && !game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::MatchEvaluationForm);
  }, 1200));
  EXPECT_LE(framesToGarage, 150) << "frames of results after the collect (the coins fly for about two seconds)";
  EXPECT_EQ(blackFrames, 0);
  EXPECT_EQ(emptyFrames, 0) << "frames with neither the results nor the garage";
  EXPECT_EQ(Data().RaceLevel(), 3);
  EXPECT_GT(Data().Coins(), coinsBefore) << "the reward was paid";
  // The race took everything it showed with it.
  Frames(2);
  EXPECT_EQ(game::NormalMatchLoadSystem::Get(), nullptr);
  EXPECT_EQ(game::MatchPlaceSystem::Get(), nullptr);
  EXPECT_EQ(game::LocalPlayerCarSystem::Get(), nullptr);
  EXPECT_EQ(ShownIn("Road") + ShownIn("CarLogic"), 0);
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::ControlForm));
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::RaceMatchForm));
  EXPECT_NE(Form(), nullptr);
}

// The player's finish credits the race at once, its own place coins included, whichever of the
// finish's handlers runs first (the race's takes the car's steering away); closing the game on the
// results keeps the win.
TEST_F(RaceScenario, TheFinishCreditsTheRaceWithItsPlaceCoinsAndQuittingOnTheResultsKeepsIt) {
  Launch(Garage({1, 1, 2}));
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Seconds(1);
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureRace*>(Current()) != nullptr; }));
  auto* race = static_cast<game::ProcedureRace*>(Current());
  ASSERT_TRUE(RunUntil([&] { return race->IsRacing(); }, 1200));
  mpz_class raceCoinsBefore, coinsBefore;
  ASSERT_TRUE(RunUntil([&] {
    if (race->IsRaceEvaluation()) return true;
    raceCoinsBefore = game::RaceRewardSystem::Get()->RaceCoins();
    coinsBefore = Data().Coins();
    return false;
  }, kRaceFrames));
  const game::RaceRewardSystem* rewards = game::RaceRewardSystem::Get();
  ASSERT_NE(rewards, nullptr);
  EXPECT_TRUE(rewards->Credited());
  EXPECT_EQ(rewards->RaceCoins() - raceCoinsBefore, rewards->PlaceCoinReward()) << "the finish's place coins";
  EXPECT_EQ(Data().Coins() - coinsBefore, rewards->Reward());
  EXPECT_EQ(Data().RaceLevel(), 3);
  const std::string credited = Data().Coins().get_str();

  Seconds(1);
  game->Shutdown();
  game.reset();
  const game::SaveLoadResult loaded =
      game::SaveFile::Load(dataDir / game::SaveSettings::FileName, game::testing::ShippedSaveKey());
  ASSERT_EQ(loaded.status, game::SaveLoadResult::Status::Loaded) << loaded.problem;
  EXPECT_EQ(loaded.data.raceLevel, 3);
  EXPECT_EQ(loaded.data.coinCount, credited);
}

TEST_F(RaceScenario, AFreshPlayerLaunchesIntoTheFirstRaceAndThenTheGarage) {
  Launch(game::PersistenceData{});
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureFirstRace*>(Current()) != nullptr; }));
  auto* first = static_cast<game::ProcedureFirstRace*>(Current());
  ASSERT_TRUE(RunUntil([&] { return first->IsRacing(); }, 1200));
  // The launch's loading form was the first race's, and it is gone once the cars go.
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm));
  EXPECT_EQ(game::NormalMatchLoadSystem::Get()->AiCarList().size(), 6u);
  // Nobody steers here, so the steering lesson holds the race in slow motion until its own time
  // runs out; only the frames outside the lesson count.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    if (!game::GuideSystem::IsLessonShowing()) ++frames;
    return first->IsRaceEvaluation();
  }, kRaceFrames));
  // Up among the leaders the first race's road is cut short: it is over in seconds.
  EXPECT_LE(game::MatchPlaceSystem::Get()->Place(), 4);
  EXPECT_LT(frames, 60 * 30);
  ASSERT_NO_FATAL_FAILURE(TakeReward());
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  EXPECT_EQ(Data().RaceLevel(), 2);
}

TEST_F(RaceScenario, ALongVehicleBringsItsOwnCameraAndAShortOneTheCamerasOwn) {
  game::PersistenceData save = Garage({30, 1});
  save.currentSelectedCarLevel = 30;
  save.maxUnlockCarLevel = 30;
  Launch(save);
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Seconds(1);
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([] {
    auto* race = dynamic_cast<game::ProcedureRace*>(Current());
    return race && race->IsRacing();
  }, 1200));
  game::RaceCameraEntity* camera = game::RaceCameraSystem::GetRaceCamera();
  ASSERT_NE(camera, nullptr);
  const auto* loader =
      game::LocalPlayerCarSystem::LocalPlayerCar()->Get<game::CarModelLoader>(game::EntityComponentID::CarModelLoader);
  ASSERT_NE(loader->Model(), nullptr);
  ASSERT_NE(loader->Model()->specificCameraSetting, nullptr);
  EXPECT_EQ(camera->OverrideMatchCameraSetting(), loader->Model()->specificCameraSetting);
  EXPECT_EQ(camera->GetMatchCameraSetting(), loader->Model()->specificCameraSetting.get());
  EXPECT_GT(camera->GetMatchCameraSetting()->MinDistanceToTarget(), 10.0f) << "filmed from further back";
}

TEST_F(RaceScenario, ARaceWhoseFinishLineCannotShowSendsThePlayerBackToTheGarageWithNothingLost) {
  Launch(Garage({1, 1, 2}));
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Seconds(1);
  // A style whose finish-line template does not exist: the track could never end.
  const std::string broken = R"({"allRoadStyleSetList": [{"styleName": "City", "styleIconSprite": "RoadStyle/City",
      "straightRoadNameList": ["Straight01"], "horizontalCurveRoadInfoList": [{"roadEntityName": "CurveLeft30", "roadCurveAngle": -30},
        {"roadEntityName": "CurveRight30", "roadCurveAngle": 30}],
      "verticalCurveRoadInfoList": [{"roadEntityName": "Crest15", "roadCurveAngle": 15},
        {"roadEntityName": "Dip15", "roadCurveAngle": -15}],
      "finishLineRoadNameList": ["NoSuchFinishLine"]}]})";
  game::SettingRegistry::SetRoadEntityNameSet(game::ReadSettingAsset<game::RoadEntityNameSet>(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size()),
      "Setting/RoadEntityNameSet.asset"));
  const mpz_class coinsBefore = Data().Coins();
  const int levelBefore = Data().RaceLevel();
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureRace*>(Current()) != nullptr; }));

  auto* tips = game::UIUtility::GetUIForm<game::TipForm>(game::UIFormId::TipForm);
  ASSERT_NE(tips, nullptr);
  bool tipShown = false;
  ASSERT_TRUE(RunUntil([&] {
    tipShown = tipShown || tips->FloatingText() == game::RaceProcedureBase::LoadFailedTip;
    return GarageLoaded();
  }, 1200));
  EXPECT_TRUE(tipShown);
  EXPECT_EQ(Data().RaceLevel(), levelBefore) << "a race that never ran is not counted";
  EXPECT_GE(Data().Coins(), coinsBefore) << "the garage kept earning; nothing was taken";
  Frames(2);
  EXPECT_EQ(game::NormalMatchLoadSystem::Get(), nullptr);
  EXPECT_EQ(ShownIn("Road") + ShownIn("CarLogic"), 0);
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm));
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::ControlForm));
}

// A track with fewer pieces than its parts fails at once, while the player's car and the camera
// are still on their way: each failed load gives back all it made, so the next frames (and the
// next attempt) carry nothing of it.
TEST_F(RaceScenario, ARoadShorterThanItsPartsFailsTheLoadAndLeavesNothingBehind) {
  Launch(Garage({1, 1, 2}));
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Seconds(1);
  const std::string shortRoad = R"({"roadUnitCount": 5, "striaghtRoadUnitAtStartLine": 4,
      "horizontalCurveRoadUnitMaxCount": 2, "verticalCurveRoadUnitMaxCount": 1})";
  game::SettingRegistry::SetNormalRoadSetting(game::ReadSettingAsset<game::RoadSetting>(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(shortRoad.data()), shortRoad.size()),
      "Setting/NormalRoadSetting.asset"));
  const int levelBefore = Data().RaceLevel();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
    ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureRace*>(Current()) != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
    Seconds(2);  // long enough for any show still on its way to arrive
    EXPECT_EQ(game::NormalMatchLoadSystem::Get(), nullptr);
    EXPECT_EQ(game::LocalPlayerCarSystem::LocalPlayerCar(), nullptr);
    EXPECT_EQ(ShownIn("Road") + ShownIn("CarLogic") + ShownIn("Car") + ShownIn("RaceCamera"), 0);
    EXPECT_TRUE(framework::Framework::Get().Entities().GetAllLoadingEntityIds().empty());
  }
  EXPECT_EQ(Data().RaceLevel(), levelBefore);
}

}  // namespace
}  // namespace garage_test

namespace garage_test {
namespace {

TEST_F(RaceScenario, TheFirstTapInTheGarageAfterTheResultsInterstitialPressesWhatItLandsOn) {
  game::PersistenceData save = Garage({1, 1, 2});
  save.raceLevel = 6;
  save.playerLevel = 6;
  Launch(save);
  ASSERT_TRUE(RunUntil([&] { return GarageLoaded(); }, 1200));
  Seconds(40);  // the desktop interstitial loads and its cool-down from the launch passes
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<game::ProcedureRace*>(Current()) != nullptr; }));
  auto* race = static_cast<game::ProcedureRace*>(Current());
  ASSERT_TRUE(RunUntil([&] { return race->IsRaceEvaluation(); }, kRaceFrames + 1200));
  TakeReward();
  bool sawInterstitial = false;
  ASSERT_TRUE(RunUntil([&] {
    if (game::AdSystem* ads = game::AdSystem::Get(); ads && ads->IsShowing()) sawInterstitial = true;
    return GarageLoaded();
  }, 60 * 30));
  ASSERT_TRUE(sawInterstitial) << "the results are followed by an interstitial here";
  Frames(6);  // the garage is there, the black still fading from it
  Tap(Centre(*Form()->BuyCarButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  Seconds(1);
  EXPECT_TRUE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::BuyCarForm)) << "interstitial shown: " << sawInterstitial;
}

}  // namespace
}  // namespace garage_test
