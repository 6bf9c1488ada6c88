/*
 * Checks on each update how far the ramp and its pacer are apart along the match's roads, and
 * hands the ramp over to RampBoosterMovement once they are close enough. The same pacer is passed
 * on to the movement component. Removing itself comes last, after the movement is in place.
 */
#include "race/components/booster/ramp_booster_start_waiting.h"

#include "race/components/booster/ramp_booster_movement.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"
#include "race/track/normal_match_load_system.h"
#include "race/track/road_path_utility.h"

namespace game {

void RampBoosterStartWaiting::OnEntityUpdate(float, float) {
  BoosterEntity* ramp = OwnerLogic();
  auto* own = ramp->Get<RoadDetector>(EntityComponentID::RoadDetector);
  // An absent or unavailable pacer leaves the detector null, so the ramp simply goes on waiting.
  RoadDetector* pacer = pacerCar && pacerCar->Available() ? CarUtility::Detector(*pacerCar) : nullptr;
  const NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get();
  if (!match || !own || !pacer || !own->CurrentRoad() || !pacer->CurrentRoad()) return;
  const float d = RoadPathUtility::GetDistanceBetween(match->AllRoadList(), *own->CurrentRoad(), own->HitPoint(),
                                                      *pacer->CurrentRoad(), pacer->HitPoint());
  // The limit is inclusive: with a start distance of 30, a gap of 30 starts the ramp.
  if (d > startDistance) return;
  if (!ramp->ContainComponent(EntityComponentID::RampBoosterMovement)) ramp->Add<RampBoosterMovement>(pacerCar);
  RemoveSelf();
}

}  // namespace game
