#pragma once
// How the race camera frames the player's car: the opening sweep, the follow distance and field of
// view that grow with speed, the collision close-up and the shake. A car model may bring its own.
// The two ease fields hold the easing library's enumeration values (0 EaseInQuad ... 31 EaseInOutElastic);
// their numbers are what the assets store, so they stay plain ints here.

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class MatchCameraSetting : public framework::Asset {
 public:
  float BeginCameraMovementDuration() const { return beginCameraMovementDuration; }
  float BeginDistanceToTarget() const { return beginDistanceToTarget; }
  float BeginHeightToRoadSurface() const { return beginHeightToRoadSurface; }
  float BeginLookToTargetPercent() const { return beginLookToTargetPercent; }
  int BeginPositionMovementEase() const { return beginPositionMovementEase; }
  float BeginFov() const { return beginFov; }
  int BeginFovEase() const { return beginFovEase; }
  float MinDistanceToTarget() const { return minDistanceToTarget; }
  float MaxDistanceToTarget() const { return maxDistanceToTarget; }
  float DistanceChangeFactorByTargetSpeed() const { return distanceChangeFactorByTargetSpeed; }
  float DistanceChangeSpeed() const { return distanceChangeSpeed; }
  float MinFOV() const { return minFOV; }
  float MaxFOV() const { return maxFOV; }
  float FOVChangeFactorByTargetSpeed() const { return fovChangeFactorByTargetSpeed; }
  float FOVChangeSpeed() const { return fovChangeSpeed; }
  float LookToTargetPercent() const { return lookToTargetPercent; }
  float HeightToRoadSurface() const { return heightToRoadSurface; }
  bool FollowHeightWhenCarJumping() const { return followHeightWhenCarJumping; }
  float CollideShakeDuration() const { return collideShakeDuration; }
  float CollideShakeStrength() const { return collideShakeStrength; }
  int CollideShakeVibrato() const { return collideShakeVibrato; }
  float CollideShakeRandomness() const { return collideShakeRandomness; }
  float SpecialCarCollideFocusDuration() const { return specialCarCollideFocusDuration; }
  float SpecialCarCollideCameraFocusDistance() const { return specialCarCollideCameraFocusDistance; }
  float SpecialCarCollideCameraFocusHeightOffset() const { return specialCarCollideCameraFocusHeightOffset; }
  float SpecialCarCollideCameraFocusResetToNormalTime() const { return specialCarCollideCameraFocusResetToNormalTime; }

  /** The highest value of the easing enumeration. */
  static constexpr int MaxEase = 31;

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  float beginCameraMovementDuration = 2.5f;
  float beginDistanceToTarget = 2.0f;
  float beginHeightToRoadSurface = 8.0f;
  float beginLookToTargetPercent = 1.0f;
  int beginPositionMovementEase = 0;
  float beginFov = 90.0f;
  int beginFovEase = 0;
  float minDistanceToTarget = 10.0f;
  float maxDistanceToTarget = 15.0f;
  float distanceChangeFactorByTargetSpeed = 1.0f;
  float distanceChangeSpeed = 3.0f;
  float minFOV = 60.0f;
  float maxFOV = 90.0f;
  float fovChangeFactorByTargetSpeed = 1.0f;
  float fovChangeSpeed = 10.0f;
  float lookToTargetPercent = 0.8f;
  float heightToRoadSurface = 4.0f;
  bool followHeightWhenCarJumping = false;
  float collideShakeDuration = 0.5f;
  float collideShakeStrength = 1.0f;
  int collideShakeVibrato = 10;
  float collideShakeRandomness = 90.0f;
  float specialCarCollideFocusDuration = 0.5f;
  float specialCarCollideCameraFocusDistance = 5.0f;
  float specialCarCollideCameraFocusHeightOffset = 3.0f;
  float specialCarCollideCameraFocusResetToNormalTime = 1.0f;
};

}  // namespace game
