/*
 * Copies a car's tuning values from JSON into the members and works out the one limit here that
 * depends on the car's current speed. Read names each member by a string equal to its C++ name,
 * and those strings are the contract with the asset: changing one here alone leaves the old key in
 * the asset as an unknown field. GetSideMaxSpeed asks the ratio accessor, not the raw member, so
 * an override counts in the limit too.
 */
#include "core/settings/car_setting.h"

#include <algorithm>

namespace game {

void CarSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("beginDriftAnimationCurve", beginDriftAnimationCurve);
  reader.Field("beginDriftAnimDuration", beginDriftAnimDuration);
  reader.Field("beginForwardAcceleration", beginForwardAcceleration);
  reader.Field("beginMaxSideAngle", beginMaxSideAngle);
  reader.Field("forwardSpeed", forwardSpeed);
  // The two overrides can come from the asset as well as from their setters. Once one holds a
  // value, its accessor ignores the plain field, here the forwardSpeed read just above.
  reader.Field("overrideForwardSpeed", overrideForwardSpeed);
  reader.Field("forwardAcceleration", forwardAcceleration);
  reader.Field("forwardDeceleration", forwardDeceleration);
  reader.Field("forwardDecelerationWhenThroughFinishLine", forwardDecelerationWhenThroughFinishLine);
  reader.Field("sideMaxSpeedToForwardSpeedRatio", sideMaxSpeedToForwardSpeedRatio);
  reader.Field("overrideSideMaxSpeedRatio", overrideSideMaxSpeedRatio);
  reader.Field("sideSpeedAcceleration", sideSpeedAcceleration);
  reader.Field("sideSpeedDeceleration", sideSpeedDeceleration);
  reader.Field("modelMaxSideAngle", modelMaxSideAngle);
  reader.Field("modelSideAngleSpeed", modelSideAngleSpeed);
  reader.Field("resetTowardsDriftingDuration", resetTowardsDriftingDuration);
  reader.Field("resetTowardsDriftingAnimationCurve", resetTowardsDriftingAnimationCurve);
  reader.Field("resetTowardsDriftingEnableWhenSideSpeedGreaterThan", resetTowardsDriftingEnableWhenSideSpeedGreaterThan);
  reader.Field("boosterCheckRadius", boosterCheckRadius);
  reader.Field("planeBoosterIncreaseSpeed", planeBoosterIncreaseSpeed);
  reader.Field("planeBoosterIncreaseSpeedEffectTime", planeBoosterIncreaseSpeedEffectTime);
  reader.Field("rampBoosterIncreaseSpeed", rampBoosterIncreaseSpeed);
  reader.Field("rampBoosterCarJumpHeight", rampBoosterCarJumpHeight);
  reader.Field("rampBoosterCarJumpInAirTime", rampBoosterCarJumpInAirTime);
  reader.Field("rampBoosterJumpMaxPitchAngle", rampBoosterJumpMaxPitchAngle);
  reader.Field("carLandShakeAnimationCurve", carLandShakeAnimationCurve);
  reader.Field("breakApartCountMin", breakApartCountMin);
  reader.Field("breakApartCountMax", breakApartCountMax);
  reader.Field("breakForceMultiplier", breakForceMultiplier);
  reader.Field("breakTorque", breakTorque);
  reader.Field("speedIncreaseByBreak", speedIncreaseByBreak);
  reader.Field("speedIncreaseByBreakEffectTime", speedIncreaseByBreakEffectTime);
  reader.Field("speedIncreaseBySpecialCollideEffectTime", speedIncreaseBySpecialCollideEffectTime);
  reader.Field("stopAngleYWhenThroughFinishLine", stopAngleYWhenThroughFinishLine);
  reader.Field("brakePrintShowRotateYAngle", brakePrintShowRotateYAngle);
  reader.Field("wheelRotateSpeed", wheelRotateSpeed);
  reader.Field("wheelMaxAngle", wheelMaxAngle);
}

float CarSetting::GetSideMaxSpeed(float currentForwardSpeed) const {
  // With the default ratio of 0.2, a forward speed of 20 gives 4, while 3 gives 0.6 and is raised
  // to 1. A standing car also gets 1.
  return std::max(1.0f, SideMaxSpeedToForwardSpeedRatio() * currentForwardSpeed);
}

}  // namespace game
