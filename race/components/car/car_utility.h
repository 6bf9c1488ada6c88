#pragma once
// Small questions the car components ask about a car: its model, its settings, its model yaw.
#include "core/settings/game_setting.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game {

class CarEntity;
class CarModelEntity;
class CarMovementProperty;
class RoadDetector;

class CarUtility {
 public:
  /** The registered game setting, or the defaults of a new asset while none is loaded. */
  static const GameSetting& Game();
  /** The car's loaded model, or nothing. */
  static CarModelEntity* Model(const CarEntity& car);
  static RoadDetector* Detector(const CarEntity& car);
  static CarMovementProperty* Movement(const CarEntity& car);
  /** Local yaw of a pivot in degrees, in (-180, 180]. */
  static float LocalYaw(const engine::Transform& pivot);
  /** Marks (counts up) or unmarks (counts down) the car's model as drifting. */
  static void SetCarDrifting(CarEntity* car, bool drifting);
  /** The fire-path colour of a combo; white with a logged error when the setting has no step for it. */
  static engine::Color FirePathColor(int combo);
  /** True when the car leans against the road edge it is steering toward. */
  static bool IsPushingRoadEdge(const CarEntity& car);
};

}  // namespace game
