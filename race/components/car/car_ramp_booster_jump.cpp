/*
 * Animates the jump on the car's lift pivot alone, setting its height and pitch from the time
 * spent in the current phase. The phases run Up, Down, FinalShake; landing starts a tween that
 * owns the rotation from then on, and its completion removes the component.
 */
#include "race/components/car/car_ramp_booster_jump.h"

#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/scene/transform.h"
#include "race/entities/car_entity.h"
#include "race/events/ramp_land_inner_event_args.h"
#include "tween/tween_factory.h"

namespace game {

namespace {

/** The quadratic ease-out from a to b. */
float EaseOut(float a, float b, float t) { return a + (b - a) * (2 * t - t * t); }

}  // namespace

void CarRampBoosterJump::OnComponentAttach() {
  auto* car = dynamic_cast<CarEntity*>(OwnerEntity());
  if (!car) throw std::logic_error("CarRampBoosterJump只支持附加到CarEntity上");
  EntityComponentBase::OnComponentAttach();
  liftRoot = car->XRotateRoot();
  setting = car->GetCarSetting();
  phase = RampJumpPhase::Up;
  phaseTime = 0;
}

void CarRampBoosterJump::OnComponentDetach() {
  EntityComponentBase::OnComponentDetach();
  // The tween's callbacks hold this and the pivot, so it must not run on after the component has
  // left the car.
  if (shake) shake->Kill();
  shake.reset();
}

void CarRampBoosterJump::Land() {
  phase = RampJumpPhase::FinalShake;
  liftRoot->SetLocalPosition({0, 0, 0});
  engine::Transform* root = liftRoot;
  const engine::AnimationCurve* curve = &setting->CarLandShakeAnimationCurve();
  // The tween goes from the present tilt to level in half a second. The setting's curve replaces
  // the easing, so values above 1 tip the car past level and make the shake.
  shake = tween::To([root] { return root->LocalRotation(); }, [root](engine::Quaternion q) { root->SetLocalRotation(q); },
                    engine::IdentityRotation, 0.5f);
  shake->SetEase([curve](float t) { return curve->Evaluate(t); });
  shake->SetLink(root->GetGameObject());
  shake->OnComplete([this] {
    shake.reset();
    if (OwnerEntity()) RemoveSelf();
  });
  if (OwnerEntity()) OwnerEntity()->FireComponentInnerEvent(this, RampLandInnerEventArgs::Create());
}

void CarRampBoosterJump::OnEntityUpdate(float dt, float) {
  if (phase == RampJumpPhase::FinalShake || !liftRoot || !setting) return;
  const float half = setting->RampBoosterCarJumpInAirTime() / 2;
  phaseTime += dt;
  // With an air time of 1 each half lasts 0.5. The timer restarts from zero at the top, so the
  // fall gets its full half.
  if (phaseTime >= half) {
    if (phase == RampJumpPhase::Up) {
      phase = RampJumpPhase::Down;
      phaseTime = 0;
    } else {
      Land();
    }
  }
  const float h = setting->RampBoosterCarJumpHeight();
  const float p = setting->RampBoosterJumpMaxPitchAngle();
  const float a = engine::Mathf::Clamp01(half > 0 ? phaseTime / half : 1);
  float pitch = 0;
  if (phase == RampJumpPhase::Up) {
    // The rise slows toward the top: halfway through, the car is already at 0.75 of the height.
    // The fall runs the same curve backwards, from full height through 0.75 to zero.
    liftRoot->SetLocalPosition({0, EaseOut(0, h, a), 0});
    pitch = EaseOut(-p, 0, a);
  } else if (phase == RampJumpPhase::Down) {
    liftRoot->SetLocalPosition({0, EaseOut(0, h, 1 - a), 0});
    // At the top 1 - a is 1 and the pitch is 0, joining the end of the rise without a jump; at
    // landing it reaches p.
    pitch = EaseOut(p, 0, 1 - a);
  }  // landing: the lift stays at zero and the shake takes over the pivot from the next frame
  // The pivot closes part of the gap each frame, half of it at 60 frames per second, which softens
  // the sudden tilt at take-off.
  liftRoot->SetLocalRotation(engine::Slerp(liftRoot->LocalRotation(), engine::AngleAxis(pitch, engine::Vectors::Right), dt * 30.0f));
}

}  // namespace game
