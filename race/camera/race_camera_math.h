#pragma once
// What the race camera's phases share: the road frame under the camera, how far behind and how
// wide the camera films a car at its speed, and the blend of looking along the road and looking
// at the car.
#include "engine/math/types.h"

namespace game {

class CarEntity;
class MatchCameraSetting;
class RaceCameraEntity;
class RoadDetector;

struct RaceCameraMath {
  /** The camera entity's own road detector, or nothing. */
  static RoadDetector* CameraDetector(const RaceCameraEntity& camera);
  /** The car's road detector, or nothing. */
  static RoadDetector* CarDetector(const CarEntity& car);
  /** How much faster than its configured speed the car goes (never below 0); 0 without speeds. */
  static float SpeedExcess(const CarEntity& car);
  static bool HasMovementProperty(const CarEntity& car);
  /** Follow distance for that excess, within the setting's limits. */
  static float SpeedDistance(const MatchCameraSetting& s, float excess);
  /** Field of view for that excess, within the setting's limits. */
  static float SpeedFov(const MatchCameraSetting& s, float excess);
  /** From looking along the road (share 0) to looking from position at the car (share 1). */
  static engine::Quaternion LookRotation(engine::Vector3 roadForward, engine::Vector3 roadUp, engine::Vector3 carPosition,
                                         engine::Vector3 position, float share);
};

}  // namespace game
