/*
 * Moves the ramp in steps: take over the pacer's speed, snap to the road point the detector found,
 * slide sideways, then go forward. The detector's probe is carried along, so the next detection
 * starts from the ramp's new place.
 */
#include "race/components/booster/ramp_booster_movement.h"

#include "engine/core/random.h"
#include "engine/math/vector_math.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"

namespace game {

// The fixed speed holds until a usable pacer supplies its own.
RampBoosterMovement::RampBoosterMovement(CarEntity* pacerCar)
    : pacerCar(pacerCar), moveSpeed(CarUtility::Game().RampBoosterForwardSpeed()) {}

void RampBoosterMovement::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  sideDirection = engine::Random::Global().Value() > 0.5f ? 1 : -1;
}

void RampBoosterMovement::OnEntityUpdate(float dt, float) {
  // A broken pacer leaves the ramp at its last speed.
  if (pacerCar && pacerCar->Available() && !pacerCar->ContainComponent(EntityComponentID::CarBreaker))
    if (CarMovementProperty* movement = CarUtility::Movement(*pacerCar)) moveSpeed = movement->currentForwardSpeed;
  BoosterEntity* ramp = OwnerLogic();
  auto* detector = ramp->Get<RoadDetector>(EntityComponentID::RoadDetector);
  // Without a road, the ramp stays where it is for this update.
  if (!detector || !detector->CurrentRoad() || !detector->ProbeTransform()) return;
  engine::Transform& t = ramp->CachedTransform();
  t.SetPosition(detector->HitPoint());
  t.SetRotation(engine::LookRotation(detector->RoadForward(), detector->RoadUp()));

  // With a half width of 4, a ramp 2 wide at x 2.95 and a step of 0.1, the edge would reach 4.05,
  // so the direction flips and this same step already goes back, to 2.85.
  const float step = CarUtility::Game().RampBoosterSideSpeed() * dt;
  const float x = detector->LocalPosition().x;
  const float w = ramp->Width();
  const float h = CarUtility::Game().RoadHalfWidth();
  // Turn before the edge would pass the road's edge, once per update at most.
  if (sideDirection == 1 && x + w * 0.5f + step > h)
    sideDirection = -1;
  else if (sideDirection == -1 && x - w * 0.5f - step < -h)
    sideDirection = 1;
  t.SetPosition(t.Position() + detector->RoadRight() * (step * static_cast<float>(sideDirection)));
  engine::Transform* probe = detector->ProbeTransform();
  probe->SetPosition(t.Position());
  probe->SetRotation(t.Rotation());
  // The forward move comes last and leaves the surface height uncorrected until the next update
  // snaps the ramp to the hit point.
  t.SetPosition(t.Position() + detector->RoadForward() * (moveSpeed * dt));
  probe->SetPosition(t.Position());
}

}  // namespace game
