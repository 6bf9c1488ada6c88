/*
 * Loads the race camera's tuning values and checks the two that stand for a choice rather than a
 * quantity. The ease numbers are plain ints, so the type itself does not limit them; Read checks
 * their range once the members are filled, before camera code gets to use them.
 */
#include "core/settings/match_camera_setting.h"

#include <fmt/format.h>
#include <utility>

namespace game {

void MatchCameraSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("beginCameraMovementDuration", beginCameraMovementDuration);
  reader.Field("beginDistanceToTarget", beginDistanceToTarget);
  reader.Field("beginHeightToRoadSurface", beginHeightToRoadSurface);
  reader.Field("beginLookToTargetPercent", beginLookToTargetPercent);
  reader.Field("beginPositionMovementEase", beginPositionMovementEase);
  reader.Field("beginFov", beginFov);
  reader.Field("beginFovEase", beginFovEase);
  reader.Field("minDistanceToTarget", minDistanceToTarget);
  reader.Field("maxDistanceToTarget", maxDistanceToTarget);
  reader.Field("distanceChangeFactorByTargetSpeed", distanceChangeFactorByTargetSpeed);
  reader.Field("distanceChangeSpeed", distanceChangeSpeed);
  reader.Field("minFOV", minFOV);
  reader.Field("maxFOV", maxFOV);
  reader.Field("fovChangeFactorByTargetSpeed", fovChangeFactorByTargetSpeed);
  reader.Field("fovChangeSpeed", fovChangeSpeed);
  reader.Field("lookToTargetPercent", lookToTargetPercent);
  reader.Field("heightToRoadSurface", heightToRoadSurface);
  reader.Field("followHeightWhenCarJumping", followHeightWhenCarJumping);
  reader.Field("collideShakeDuration", collideShakeDuration);
  reader.Field("collideShakeStrength", collideShakeStrength);
  reader.Field("collideShakeVibrato", collideShakeVibrato);
  reader.Field("collideShakeRandomness", collideShakeRandomness);
  reader.Field("specialCarCollideFocusDuration", specialCarCollideFocusDuration);
  reader.Field("specialCarCollideCameraFocusDistance", specialCarCollideCameraFocusDistance);
  reader.Field("specialCarCollideCameraFocusHeightOffset", specialCarCollideCameraFocusHeightOffset);
  reader.Field("specialCarCollideCameraFocusResetToNormalTime", specialCarCollideCameraFocusResetToNormalTime);
  // Both pairs have the same type, a C string and an int, which lets one braced list hold them.
  // Each name is the JSON key, so the error points at the field that is wrong. A further ease
  // field needs its own pair here.
  for (const auto& [name, value] : {std::pair{"beginPositionMovementEase", beginPositionMovementEase},
                                     std::pair{"beginFovEase", beginFovEase}}) {
    // Both ends are allowed: 0 and 31 pass, while -1 and 32 are reported.
    if (value < 0 || value > MaxEase)
      framework::JsonValueContext{reader.Context(), name}.Fail(fmt::format("an ease number from 0 to {0}", MaxEase));
  }
}

}  // namespace game
