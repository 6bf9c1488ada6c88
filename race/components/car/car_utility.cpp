/*
 * Stateless helpers that fetch a car's components by id and answer with null, false or a default
 * when one is absent, so callers can run while a model is still loading. The drifting mark is the
 * one thing changed here, and its count lives in the flag component on the car.
 */
#include "race/components/car/car_utility.h"

#include <cmath>

#include "core/settings/setting_registry.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_drifting_flag.h"
#include "race/components/car/car_model_loader.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"

namespace game {

const GameSetting& CarUtility::Game() {
  if (const auto& setting = SettingRegistry::GameSetting()) return *setting;
  // Built once on first use and kept, so the returned reference stays valid.
  static const GameSetting defaults;
  return defaults;
}

CarModelEntity* CarUtility::Model(const CarEntity& car) {
  auto* loader = car.Get<CarModelLoader>(EntityComponentID::CarModelLoader);
  return loader ? loader->Model() : nullptr;
}

RoadDetector* CarUtility::Detector(const CarEntity& car) { return car.Get<RoadDetector>(EntityComponentID::RoadDetector); }

CarMovementProperty* CarUtility::Movement(const CarEntity& car) {
  return car.Get<CarMovementProperty>(EntityComponentID::CarMovementProperty);
}

float CarUtility::LocalYaw(const engine::Transform& pivot) {
  // The yaw of the pivot's forward axis, so a pure yaw reads back exactly whatever the Euler order.
  const engine::Vector3 f = pivot.LocalRotation() * engine::Vectors::Forward;
  float yaw = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  // atan2 can give exactly -180, which is folded to 180 so that each direction has a single value.
  if (yaw <= -180.0f) yaw += 360.0f;
  return yaw;
}

// A new flag counts 1 when attached, so only later marks raise it. If the recovery swing begins
// while the start drift still holds the flag, the count goes 1, 2, then 1 as the first ends, and
// the flag is removed when the second brings it to 0. Calls must therefore come in pairs;
// unmarking a car without a flag does nothing.
void CarUtility::SetCarDrifting(CarEntity* car, bool drifting) {
  if (!car) return;
  auto* flag = car->Get<CarDriftingFlag>(EntityComponentID::CarDriftingFlag);
  if (drifting) {
    if (flag)
      flag->Raise();
    else
      car->AddComponent(CarDriftingFlag::Acquire());
    return;
  }
  if (!flag) return;
  if (flag->Lower() <= 0) car->RemoveComponent(EntityComponentID::CarDriftingFlag);
}

engine::Color CarUtility::FirePathColor(int combo) {
  try {
    return Game().GetFirePathColor(combo);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    return engine::Colors::White;
  }
}

// Uses the steering target and not the current side speed, so it holds even when the edge has
// stopped the car.
bool CarUtility::IsPushingRoadEdge(const CarEntity& car) {
  RoadDetector* detector = Detector(car);
  CarMovementProperty* movement = Movement(car);
  CarModelEntity* model = Model(car);
  if (!detector || !movement || !model) return false;
  const float x = detector->LocalPosition().x;
  const float t = movement->targetSideSpeed;
  if (x == 0 || t == 0 || (x > 0) != (t > 0)) return false;
  // The 0.1 allowance is needed because CarLogicMove only creeps up to the edge. With a road 10
  // wide and a car 2 wide, x = 3.95 gives 4.95, which passes the limit of 4.9.
  return std::abs(x) + model->carWidth * 0.5f >= Game().RoadWidth() * 0.5f - 0.1f;
}

}  // namespace game
