/*
 * Builds a race in stages that the caller drives. StartLoads sets off the road, player car and
 * camera loads side by side; the Await methods collect their results and fit the car and camera
 * with their first components. Opponents, ramp booster and race systems are added by separate
 * calls, and the Start methods finally add what makes the cars move. The stages share the camera,
 * playerCar, road and ai members, so a later stage depends on what an earlier one stored.
 */
#include "race/procedures/match_loader.h"

#include "core/game_exception.h"
#include "core/settings/ai_setting.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_registry.h"
#include "core/system/system_entry.h"
#include "data/game_data_system.h"
#include "engine/math/types.h"
#include "framework/task/task_waits.h"
#include "race/camera/camera_collide_shake.h"
#include "race/camera/camera_movement_in_race_begin.h"
#include "race/camera/camera_post_process_handler.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/components/car/car_audio_player.h"
#include "race/components/car/car_booster_detector.h"
#include "race/components/car/car_collide_detector.h"
#include "race/components/car/car_finish_line_detector.h"
#include "race/components/car/car_fx_handler.h"
#include "race/components/car/car_input.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_model_loader.h"
#include "race/components/car/car_move_length_meter.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_view_drift_movement.h"
#include "race/components/car/car_wheel_control.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"
#include "race/hud/car_first_place_billboard_loader.h"
#include "race/hud/car_name_billboard_loader.h"
#include "race/rewards/race_reward_system.h"
#include "race/systems/car_collide_system.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/match_place_system.h"
#include "race/track/normal_match_load_system.h"

namespace game {

MatchLoader::MatchLoader(bool firstRace) : firstRace(firstRace) {}

// Each load runs up to its first wait inside Start, so the order here is also the order in which
// their first steps run.
void MatchLoader::StartLoads() {
  road = firstRace ? SettingRegistry::FirstLevelRoadSetting() : SettingRegistry::NormalRoadSetting();
  ai = firstRace ? SettingRegistry::FirstLevelAiSetting() : SettingRegistry::NormalLevelAiSetting();
  playerCar = nullptr;
  // Checked before any system is added, so missing settings stop the race with nothing started.
  if (!road || !ai) throw GameException("the race settings are not loaded");
  SystemEntry::AddSystem(std::make_unique<NormalMatchLoadSystem>());
  // Should the system not be available after being added, no load starts here, and a Wait with no
  // state from a load throws std::logic_error.
  if (NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get()) roadLoad.Start(match->LoadRoadAsync(road));
  SystemEntry::AddSystem(std::make_unique<LocalPlayerCarSystem>());
  if (LocalPlayerCarSystem* cars = LocalPlayerCarSystem::Get()) carLoad.Start(cars->LoadLocalPlayerCarAsync());
  SystemEntry::AddSystem(std::make_unique<RaceCameraSystem>());
  if (RaceCameraSystem* cameras = RaceCameraSystem::Get()) cameraLoad.Start(cameras->LoadRaceCameraAsync());
}

// A missing camera is passed on as nullptr rather than thrown; the later camera steps check for it
// and do nothing.
framework::Task<RaceCameraEntity*> MatchLoader::AwaitRaceCamera() {
  camera = co_await cameraLoad.Wait();
  if (!camera) co_return nullptr;
  camera->Add<RoadDetector>(&camera->CachedTransform());
  camera->Add<CameraCollideShake>();
  camera->Add<CameraPostProcessHandler>();
  co_return camera;
}

// Yields no value, but an error raised while loading the road is rethrown here, in the awaiting
// phase.
framework::Task<void> MatchLoader::AwaitRoad() { co_await roadLoad.Wait(); }

framework::Task<CarEntity*> MatchLoader::AwaitPlayerCar() {
  CarEntity* car = co_await carLoad.Wait();
  // Unlike the camera, the race cannot go on without the player's car.
  if (!car) throw GameException("the player's car could not be shown");
  playerCar = car;
  car->CachedTransform().SetPosition(engine::Vectors::Zero);
  car->CachedTransform().SetRotation(engine::IdentityRotation);
  // Without a game data system the car is built at level 1.
  const int level = GameDataSystem::Get() ? GameDataSystem::Get()->CurrentSelectedCarLevel() : 1;
  car->Add<CarMovementProperty>();
  // This loader brings in the model that AwaitCarModel waits for, so that method belongs after
  // this one.
  car->Add<CarModelLoader>(car->ModelRoot(), level);
  car->Add<RoadDetector>("local player road detector");
  car->Add<CarFxHandler>();
  car->Add<CarWheelControl>();
  car->Add<CarNameBillboardLoader>(CarNameBillboardLoader::Whose::LocalPlayer);
  co_return car;
}

// Needs playerCar from AwaitPlayerCar, and camera from AwaitRaceCamera if the model's setting is
// to reach it. The loader is looked up again after the wait, since it may be gone by then.
framework::Task<void> MatchLoader::AwaitCarModel() {
  CarEntity* car = playerCar;
  auto loaded = [car] {
    const auto* loader = car ? car->Get<CarModelLoader>(EntityComponentID::CarModelLoader) : nullptr;
    // A car without its loader (hidden meanwhile) has nothing to wait for.
    return !loader || loader->Model() != nullptr;
  };
  co_await framework::WaitUntil(loaded);
  // The model may bring its own camera setting; the pooled camera must not keep the last car's.
  const auto* loader = car ? car->Get<CarModelLoader>(EntityComponentID::CarModelLoader) : nullptr;
  const CarModelEntity* model = loader ? loader->Model() : nullptr;
  // A model without its own setting passes nullptr, which clears the override left by an earlier
  // car.
  if (camera) camera->SetOverrideMatchCameraSetting(model ? model->specificCameraSetting : nullptr);
}

framework::Task<void> MatchLoader::SpawnOpponents() {
  NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get();
  if (!match) throw GameException("NormalMatchLoadSystem is missing");
  co_await match->SpawnAiCarsAsync(playerCar, ai);
  // The last car in spawn order leads at the start, so it is the one that gets the first-place
  // billboard.
  if (!match->AiCarList().empty()) match->AiCarList().back()->Add<CarFirstPlaceBillboardLoader>();
}

// Repeated calls are harmless to the opening: once the component is on the camera, it is not added
// a second time.
void MatchLoader::StartCameraOpening() {
  if (camera && playerCar && !camera->ContainComponent(EntityComponentID::CameraMovementInRaceBegin))
    camera->Add<CameraMovementInRaceBegin>(playerCar);
}

framework::Task<void> MatchLoader::SpawnRampBooster() {
  NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get();
  if (!match) throw GameException("NormalMatchLoadSystem is missing");
  co_await match->SpawnRampBoosterAsync(ai, road);
}

// RaceStandings::Current answers from MatchPlaceSystem, so without an override the HUD has no
// standings to read before this call.
void MatchLoader::AddRaceSystems() {
  SystemEntry::AddSystem(std::make_unique<CarCollideSystem>());
  SystemEntry::AddSystem(std::make_unique<MatchPlaceSystem>());
  SystemEntry::AddSystem(std::make_unique<RaceRewardSystem>());
}

// Movement, input and collision detection are held back until here, so the car can stand in the
// scene earlier without driving off.
void MatchLoader::StartPlayerCar() {
  CarEntity* car = playerCar;
  if (!car) return;
  car->Add<CarLogicMove>();
  car->Add<CarViewDriftMovement>();
  car->Add<CarInput>();
  car->Add<CarBoosterDetector>(&car->CachedTransform(), car->GetCarSetting());
  car->Add<CarMoveLengthMeter>();
  car->Add<CarCollideDetector>();
  car->Add<CarFinishLineDetector>();
  car->Add<CarAudioPlayer>();
}

void MatchLoader::StartAiCars() {
  // StartLoads throws when road is null, so after it has succeeded road can be dereferenced.
  if (NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get()) match->StartAiCars(ai, *road);
}

// Drops the pending loads and their stored outcomes. The systems added by StartLoads stay
// registered, and playerCar keeps its value until the next StartLoads.
void MatchLoader::Cancel() {
  roadLoad.Cancel();
  carLoad.Cancel();
  cameraLoad.Cancel();
  camera = nullptr;
}

}  // namespace game
