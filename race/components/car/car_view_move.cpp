/*
 * Makes the visible car follow the logical one and turns the model's yaw pivot with the steering.
 * Letting go at a high enough side speed starts a recovery swing, which owns the yaw until its
 * time is up or the player steers again. Each swing takes one drifting mark and must give it back
 * once, by StopSwing or on detach.
 */
#include "race/components/car/car_view_move.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"

namespace game {

void CarViewMove::FollowLogic(CarEntity& car, float dt) {
  auto* logic = car.Get<CarLogicMove>(EntityComponentID::CarLogicMove);
  if (!logic || !CarUtility::Detector(car)) return;
  engine::Transform& t = car.CachedTransform();
  // The position is copied at once, while the rotation trails behind, closing about a sixth of the
  // gap per frame at 60 frames per second.
  t.SetPosition(logic->LogicPosition());
  t.SetRotation(engine::Slerp(t.Rotation(), logic->LogicRotation(), dt * 10.0f));
}

void CarViewMove::OnComponentDetach() {
  CarEntity* car = OwnerLogic();
  // A detach in the middle of a swing would otherwise leave the drifting count one too high, and
  // the skid marks with it.
  if (swinging) {
    swinging = false;
    CarUtility::SetCarDrifting(car, false);
  }
  TypedEntityComponentBase::OnComponentDetach();
}

void CarViewMove::StopSwing() {
  swinging = false;
  CarUtility::SetCarDrifting(OwnerLogic(), false);
}

void CarViewMove::OnEntityUpdate(float dt, float) {
  CarEntity* car = OwnerLogic();
  FollowLogic(*car, dt);
  CarMovementProperty* movement = CarUtility::Movement(*car);
  engine::Transform* yaw = car->YRotateRoot();
  if (!movement || !yaw) return;
  const CarSetting& setting = *car->GetCarSetting();
  const float t = movement->targetSideSpeed;
  const bool released = engine::Mathf::Approximately(t, 0);

  if (!swinging) {
    if (released && std::abs(movement->currentSideSpeed) >= setting.ResetTowardsDriftingEnableWhenSideSpeedGreaterThan()) {
      swinging = true;
      swingTime = 0;
      // The swing scales this yaw, so it is read before anything turns the pivot; the yaw itself
      // first moves on the next update.
      swingStartYaw = CarUtility::LocalYaw(*yaw);
      CarUtility::SetCarDrifting(car, true);
      return;
    }
    // The lean is proportional to the steering: a target of 3 against a limit of 6 gives half the
    // maximum angle. Against the road edge it stays 0, so the model straightens although the
    // player still steers.
    float target = 0;
    if (!CarUtility::IsPushingRoadEdge(*car))
      target = t / setting.GetSideMaxSpeed(movement->currentForwardSpeed) * setting.ModelMaxSideAngle();
    yaw->SetLocalRotation(engine::RotateTowards(yaw->LocalRotation(), engine::AngleAxis(target, engine::Vectors::Up),
                                                setting.ModelSideAngleSpeed() * dt));
    return;
  }
  if (!released) {
    // The yaw stays where the swing left it, and the next update turns it toward the steering
    // angle from there.
    StopSwing();  // the player steers again
    return;
  }

  swingTime += dt;
  const float u = setting.ResetTowardsDriftingDuration() > 0 ? swingTime / setting.ResetTowardsDriftingDuration() : 1;
  // The curve value is a share of the starting yaw: from 30 degrees, 0.5 gives 15 and -0.2 gives 6
  // degrees to the other side.
  yaw->SetLocalRotation(
      engine::AngleAxis(setting.ResetTowardsDriftingAnimationCurve().Evaluate(u) * swingStartYaw, engine::Vectors::Up));
  if (u >= 1) StopSwing();
}

}  // namespace game
