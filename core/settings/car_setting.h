#pragma once
// How a car handles: speeds and accelerations, steering, the start drift and the recovery swing,
// boosters, ramp jumps and breaking apart. The asset object is shared by every car that references it, so
// an override written at run time (the opponents' cruising speed, their weaving ratio) applies to all of
// them until the application ends.
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/math/types.h"
#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class CarSetting : public framework::Asset {
 public:
  const engine::AnimationCurve& BeginDriftAnimationCurve() const { return beginDriftAnimationCurve; }
  float BeginDriftAnimDuration() const { return beginDriftAnimDuration; }
  float BeginForwardAcceleration() const { return beginForwardAcceleration; }
  float BeginMaxSideAngle() const { return beginMaxSideAngle; }
  float ForwardAcceleration() const { return forwardAcceleration; }
  float ForwardDeceleration() const { return forwardDeceleration; }
  float ForwardDecelerationWhenThroughFinishLine() const { return forwardDecelerationWhenThroughFinishLine; }
  float SideSpeedAcceleration() const { return sideSpeedAcceleration; }
  float SideSpeedDeceleration() const { return sideSpeedDeceleration; }
  float ModelMaxSideAngle() const { return modelMaxSideAngle; }
  float ModelSideAngleSpeed() const { return modelSideAngleSpeed; }
  float ResetTowardsDriftingDuration() const { return resetTowardsDriftingDuration; }
  const engine::AnimationCurve& ResetTowardsDriftingAnimationCurve() const { return resetTowardsDriftingAnimationCurve; }
  float ResetTowardsDriftingEnableWhenSideSpeedGreaterThan() const { return resetTowardsDriftingEnableWhenSideSpeedGreaterThan; }
  float BoosterCheckRadius() const { return boosterCheckRadius; }
  float PlaneBoosterIncreaseSpeed() const { return planeBoosterIncreaseSpeed; }
  float PlaneBoosterIncreaseSpeedEffectTime() const { return planeBoosterIncreaseSpeedEffectTime; }
  float RampBoosterIncreaseSpeed() const { return rampBoosterIncreaseSpeed; }
  float RampBoosterCarJumpHeight() const { return rampBoosterCarJumpHeight; }
  float RampBoosterCarJumpInAirTime() const { return rampBoosterCarJumpInAirTime; }
  float RampBoosterJumpMaxPitchAngle() const { return rampBoosterJumpMaxPitchAngle; }
  const engine::AnimationCurve& CarLandShakeAnimationCurve() const { return carLandShakeAnimationCurve; }
  int BreakApartCountMin() const { return breakApartCountMin; }
  int BreakApartCountMax() const { return breakApartCountMax; }
  float BreakForceMultiplier() const { return breakForceMultiplier; }
  const engine::Vector3& BreakTorque() const { return breakTorque; }
  float SpeedIncreaseByBreak() const { return speedIncreaseByBreak; }
  float SpeedIncreaseByBreakEffectTime() const { return speedIncreaseByBreakEffectTime; }
  float SpeedIncreaseBySpecialCollideEffectTime() const { return speedIncreaseBySpecialCollideEffectTime; }
  float StopAngleYWhenThroughFinishLine() const { return stopAngleYWhenThroughFinishLine; }
  float BrakePrintShowRotateYAngle() const { return brakePrintShowRotateYAngle; }
  float WheelRotateSpeed() const { return wheelRotateSpeed; }
  float WheelMaxAngle() const { return wheelMaxAngle; }

  /** The cruising speed: the override when one is set, else the authored speed. */
  float ForwardSpeed() const { return overrideForwardSpeed.value_or(forwardSpeed); }
  /** Side speed per unit of forward speed at full steering, overridable like ForwardSpeed. */
  float SideMaxSpeedToForwardSpeedRatio() const {
    return overrideSideMaxSpeedRatio.value_or(sideMaxSpeedToForwardSpeedRatio);
  }
  /** The side speed at full steering for a forward speed; never below 1 so a slow car can still steer. */
  float GetSideMaxSpeed(float currentForwardSpeed) const;
  void SetOverrideForwardSpeed(std::optional<float> speed) { overrideForwardSpeed = speed; }
  void SetOverrideSideMaxSpeedRatio(std::optional<float> ratio) { overrideSideMaxSpeedRatio = ratio; }

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  engine::AnimationCurve beginDriftAnimationCurve;
  float beginDriftAnimDuration = 1.0f;
  float beginForwardAcceleration = 20.0f;
  float beginMaxSideAngle = 60.0f;
  float forwardSpeed = 5.0f;
  std::optional<float> overrideForwardSpeed;
  float forwardAcceleration = 10.0f;
  float forwardDeceleration = 10.0f;
  float forwardDecelerationWhenThroughFinishLine = 20.0f;
  float sideMaxSpeedToForwardSpeedRatio = 0.2f;
  std::optional<float> overrideSideMaxSpeedRatio;
  float sideSpeedAcceleration = 3.0f;
  float sideSpeedDeceleration = 1.0f;
  float modelMaxSideAngle = 0.0f;
  float modelSideAngleSpeed = 90.0f;
  float resetTowardsDriftingDuration = 1.5f;
  engine::AnimationCurve resetTowardsDriftingAnimationCurve;
  float resetTowardsDriftingEnableWhenSideSpeedGreaterThan = 5.0f;
  float boosterCheckRadius = 1.0f;
  float planeBoosterIncreaseSpeed = 10.0f;
  float planeBoosterIncreaseSpeedEffectTime = 3.0f;
  float rampBoosterIncreaseSpeed = 30.0f;
  float rampBoosterCarJumpHeight = 5.0f;
  float rampBoosterCarJumpInAirTime = 3.0f;
  float rampBoosterJumpMaxPitchAngle = 45.0f;
  engine::AnimationCurve carLandShakeAnimationCurve;
  int breakApartCountMin = 2;
  int breakApartCountMax = 0;
  float breakForceMultiplier = 1.2f;
  engine::Vector3 breakTorque{};
  float speedIncreaseByBreak = 10.0f;
  float speedIncreaseByBreakEffectTime = 1.0f;
  float speedIncreaseBySpecialCollideEffectTime = 2.0f;
  float stopAngleYWhenThroughFinishLine = 0.0f;
  float brakePrintShowRotateYAngle = 10.0f;
  float wheelRotateSpeed = 720.0f;
  float wheelMaxAngle = 20.0f;
};

}  // namespace game
