/*
 * Stateless helpers for the camera's phases. The speed functions chain: SpeedExcess turns a car's
 * speed into an excess, and SpeedDistance and SpeedFov map that excess to a distance and a field
 * of view. The rest look up components, which may be null, and blend the two view directions.
 */
#include "race/camera/race_camera_math.h"

#include <algorithm>

#include "core/settings/car_setting.h"
#include "core/settings/match_camera_setting.h"
#include "engine/math/vector_math.h"
#include "race/camera/race_camera_entity.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/entity_component_id.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"

namespace game {

RoadDetector* RaceCameraMath::CameraDetector(const RaceCameraEntity& camera) {
  return camera.Get<RoadDetector>(EntityComponentID::RoadDetector);
}

RoadDetector* RaceCameraMath::CarDetector(const CarEntity& car) { return car.Get<RoadDetector>(EntityComponentID::RoadDetector); }

bool RaceCameraMath::HasMovementProperty(const CarEntity& car) {
  return car.Get<CarMovementProperty>(EntityComponentID::CarMovementProperty) != nullptr;
}

// A car at or below its configured speed gives 0, as does one lacking movement or setting, and 0
// maps to the minimum distance and field of view.
float RaceCameraMath::SpeedExcess(const CarEntity& car) {
  const auto* movement = car.Get<CarMovementProperty>(EntityComponentID::CarMovementProperty);
  const CarSetting* setting = car.GetCarSetting();
  if (!movement || !setting) return 0;
  return std::max(0.0f, movement->currentForwardSpeed - setting->ForwardSpeed());
}

// With a minimum of 5, a factor of 0.1 and an excess of 20 the distance is 7. The inner max keeps
// the upper limit from falling below the lower one, which std::clamp does not allow; a maximum set
// under the minimum therefore yields the minimum.
float RaceCameraMath::SpeedDistance(const MatchCameraSetting& s, float excess) {
  return std::clamp(s.MinDistanceToTarget() + s.DistanceChangeFactorByTargetSpeed() * excess, s.MinDistanceToTarget(),
                    std::max(s.MinDistanceToTarget(), s.MaxDistanceToTarget()));
}

float RaceCameraMath::SpeedFov(const MatchCameraSetting& s, float excess) {
  return std::clamp(s.MinFOV() + s.FOVChangeFactorByTargetSpeed() * excess, s.MinFOV(), std::max(s.MinFOV(), s.MaxFOV()));
}

engine::Quaternion RaceCameraMath::LookRotation(engine::Vector3 roadForward, engine::Vector3 roadUp,
                                                engine::Vector3 carPosition, engine::Vector3 position, float share) {
  const engine::Quaternion alongRoad = engine::LookRotation(roadForward, roadUp);
  const engine::Quaternion atCar = engine::LookRotation(engine::Normalized(carPosition - position), roadUp);
  return engine::Lerp(alongRoad, atCar, share);
}

}  // namespace game
