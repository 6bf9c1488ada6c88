/*
 * Tests a box around the player's model for another car and, on a hit, runs the whole break.
 * BreakCar counts the hit, boosts the player, attaches a CarBreaker to the other car and then
 * sends the events. The order matters: the throwing speed is read after the boost, and the new
 * CarBreaker keeps later updates from counting the same car again.
 */
#include "race/components/car/car_collide_detector.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "race/components/car/car_boosting.h"
#include "race/components/car/car_breaker.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"
#include "race/events/car_break_event_args.h"
#include "race/events/car_break_inner_event_args.h"

namespace game {

void CarCollideDetector::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  CarEntity* car = OwnerLogic();
  liftRoot = car->XRotateRoot();
  breakCount = 0;
  // The query must never find the player's own car.
  if (engine::BoxCollider* trigger = car->CarTriggerCollider()) trigger->SetEnabled(false);
}

void CarCollideDetector::OnEntityUpdate(float, float) {
  if (liftRoot && liftRoot->LocalPosition().y > 1) return;  // in the air over the ramp
  CarEntity* car = OwnerLogic();
  CarModelEntity* model = CarUtility::Model(*car);
  if (!model) return;
  const engine::Transform& m = model->CachedTransform();
  // The offset is in the model's own axes, so it is rotated before being added.
  const engine::Vector3 center = m.Position() + m.Rotation() * model->carCenterOffset;
  // The query takes half sizes: a model 2 wide and 4 long gives 1, 2.5 and 2.
  const engine::Vector3 halfExtents{model->carWidth * 0.5f, 2.5f, model->carLength * 0.5f};
  const int found = engine::Physics::OverlapBoxNonAlloc(center, halfExtents, overlapBuffer, m.Rotation(), CarLayerMask,
                                                        engine::QueryTriggerInteraction::Collide);
  engine::Collider* hit = found > 0 ? overlapBuffer[0] : nullptr;
  overlapBuffer[0] = nullptr;
  if (!hit) return;
  CarEntity* broken = hit->GetGameObject().GetComponentInParent<CarEntity>();
  // A car already carrying a CarBreaker is passed over, so one wreck adds one to the count.
  if (!broken || broken == car || broken->ContainComponent(EntityComponentID::CarBreaker)) return;
  BreakCar(*car, *broken);
}

void CarCollideDetector::BreakCar(CarEntity& player, CarEntity& broken) {
  ++breakCount;
  const auto& combos = CarUtility::Game().CompleteDestroyAiWhenCombos();
  // The count was raised just before, so the first break is number 1; if the list holds 3, the
  // third break throws all parts.
  const bool complete = std::find(combos.begin(), combos.end(), breakCount) != combos.end();
  const CarSetting& setting = *player.GetCarSetting();
  if (CarBoosting* boosting = CarBoosting::GetOrAdd(player))
    boosting->Boost(setting.SpeedIncreaseByBreak(),
                    complete ? setting.SpeedIncreaseBySpecialCollideEffectTime() : setting.SpeedIncreaseByBreakEffectTime());

  engine::Vector3 direction = broken.CachedTransform().Position() - player.CachedTransform().Position();
  // Normalizing a near-zero vector would give unusable numbers, so forward stands in. The road
  // direction, when there is a detector, replaces either result.
  direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : engine::Vectors::Forward;
  if (RoadDetector* detector = CarUtility::Detector(player)) direction = detector->RoadForward();
  CarMovementProperty* movement = CarUtility::Movement(player);
  // This includes the boost just given: a boosted speed of 20 with a multiplier of 1.5 throws at
  // 30. Without movement data 10 is used as the speed.
  const float speed = (movement ? movement->currentForwardSpeed : 10.0f) * setting.BreakForceMultiplier();

  // However the break itself goes, the combo and the slow motion still hear of it.
  engine::Guarded("CarBreaker::Break", [&] {
    if (auto* breaker = broken.Add<CarBreaker>(&setting, &player)) breaker->Break(direction * speed, complete);
  });
  // Both cars get the inner event, so components on either can react; the global event follows for
  // listeners outside them.
  broken.FireComponentInnerEvent(this, CarBreakInnerEventArgs::Create(&player, &broken));
  player.FireComponentInnerEvent(this, CarBreakInnerEventArgs::Create(&player, &broken));
  GameEvents::Fire(this, CarBreakEventArgs::Create(&player, &broken));
}

}  // namespace game
