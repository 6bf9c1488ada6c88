/*
 * Looks for a booster collider around the detection point and turns a hit into a speed boost, plus
 * a jump when it is a ramp. The booster is deactivated first, then the boost and jump are applied,
 * and the hit event goes out last, so its listeners find both already in place.
 */
#include "race/components/car/car_booster_detector.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "race/components/booster/booster_part.h"
#include "race/components/car/car_boosting.h"
#include "race/components/car/car_ramp_booster_jump.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"
#include "race/events/booster_hit_inner_event_args.h"

namespace game {

void CarBoosterDetector::OnEntityUpdate(float, float) {
  CarEntity* car = OwnerLogic();
  if (!detectTransform || !setting || car->ContainComponent(EntityComponentID::CarRampBoosterJump)) return;
  // The buffer holds one collider, so at most one booster is taken per update.
  const int found = engine::Physics::OverlapSphereNonAlloc(detectTransform->Position(), setting->BoosterCheckRadius(), buffer,
                                                           BoosterEntity::BoosterLayerMask,
                                                           engine::QueryTriggerInteraction::Collide);
  if (found <= 0 || !buffer[0]) return;
  auto* part = buffer[0]->GetGameObject().GetComponent<BoosterPart>();
  BoosterEntity* booster = part ? part->Owner() : nullptr;
  // Clears the slot so that no collider pointer is kept between updates.
  buffer[0] = nullptr;
  if (!booster) return;

  booster->ActiveBooster(false);  // taken once
  const bool ramp = booster->BoosterType() == BoosterType::Ramp;
  const float increase = ramp ? setting->RampBoosterIncreaseSpeed() : setting->PlaneBoosterIncreaseSpeed();
  // A ramp's boost is given the car's air time as its duration.
  const float duration = ramp ? setting->RampBoosterCarJumpInAirTime() : setting->PlaneBoosterIncreaseSpeedEffectTime();
  if (CarBoosting* boosting = CarBoosting::GetOrAdd(*car)) boosting->Boost(increase, duration);
  if (ramp && !car->ContainComponent(EntityComponentID::CarRampBoosterJump)) car->Add<CarRampBoosterJump>();
  car->FireComponentInnerEvent(this, BoosterHitInnerEventArgs::Create(booster));
}

}  // namespace game
