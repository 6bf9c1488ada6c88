/*
 * Pulls the car's forward speed towards the start speed each update, then measures how far along
 * the track the car is and removes itself once the target distance is reached. The first race
 * level uses its own AI setting.
 */
#include "race/components/ai/car_ai_start_boosting.h"

#include "core/settings/ai_setting.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "engine/math/mathf.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/track/normal_match_load_system.h"
#include "race/track/road_path_utility.h"

namespace game {

void CarAiStartBoosting::OnEntityUpdate(float dt, float) {
  CarEntity* car = OwnerLogic();
  if (CarMovementProperty* movement = CarUtility::Movement(*car)) {
    const GameDataSystem* data = GameDataSystem::Get();
    const bool firstRace = data && data->RaceLevel() == 1;
    const auto& ai = firstRace ? SettingRegistry::FirstLevelAiSetting() : SettingRegistry::NormalLevelAiSetting();
    // Without a loaded setting the value of a default AiSetting is used.
    const float rush = ai ? ai->ForwardSpeedWhenStartBoosting() : AiSetting().ForwardSpeedWhenStartBoosting();
    // At speed 10 with a rush speed of 30, an acceleration of 20 and a step of 0.1 the speed
    // becomes 12; it never overshoots 30.
    movement->currentForwardSpeed =
        engine::Mathf::MoveTowards(movement->currentForwardSpeed, rush, car->GetCarSetting()->ForwardAcceleration() * dt);
  }
  RoadDetector* detector = CarUtility::Detector(*car);
  const NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get();
  // Without a road under the car there is no distance to compare, so the rush simply goes on.
  if (!match || !detector || !detector->CurrentRoad()) return;
  const float travelled =
      RoadPathUtility::GetDistanceFromStart(match->AllRoadList(), detector->CurrentRoad(), detector->HitPoint());
  if (travelled >= targetDistance) RemoveSelf();
}

}  // namespace game
