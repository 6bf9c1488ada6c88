#include "race/components/car/car_finish_line_detector.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "engine/physics/physics.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/events/car_reach_finish_line_event_args.h"

namespace game {

void CarFinishLineDetector::OnEntityUpdate(float dt, float) {
  CarEntity* car = OwnerLogic();
  RoadDetector* detector = CarUtility::Detector(*car);
  if (!detector || !detector->CurrentRoad()) return;
  CarMovementProperty* movement = CarUtility::Movement(*car);
  // The ray reaches past this frame's step: a ray exactly as long as the step can end a hair short
  // of the gate one frame and start inside it the next, where a ray sees nothing, and the car would
  // drive through its finish unseen.
  const float d = (movement ? std::max(1.0f, movement->currentForwardSpeed * dt) : 1.0f) + StepMargin;
  if (!engine::Physics::Raycast(detector->HitPoint(), detector->RoadForward(), d, FinishLayerMask,
                                engine::QueryTriggerInteraction::Collide))
    return;
  RemoveSelf();
  GameEvents::FireNow(this, CarReachFinishLineEventArgs::Create(car));
}

}  // namespace game
