#include "race/components/booster/ramp_booster_start_waiting.h"

#include "race/components/booster/ramp_booster_movement.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/race_road_queries.h"
#include "race/components/road/road_detector.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"

namespace game {

void RampBoosterStartWaiting::OnEntityUpdate(float, float) {
  BoosterEntity* ramp = OwnerLogic();
  auto* own = ramp->Get<RoadDetector>(EntityComponentID::RoadDetector);
  RoadDetector* pacer = pacerCar && pacerCar->Available() ? CarUtility::Detector(*pacerCar) : nullptr;
  if (!RaceRoadQueries::distanceBetween || !own || !pacer) return;
  if (RaceRoadQueries::distanceBetween(*own, *pacer) > startDistance) return;
  if (!ramp->ContainComponent(EntityComponentID::RampBoosterMovement)) ramp->Add<RampBoosterMovement>(pacerCar);
  RemoveSelf();
}

}  // namespace game
