#pragma once
// The jump off the ramp: the visible car rises nose up for half the air time, falls for the
// other half with the nose going down, and shakes back to level on landing. The logical car
// keeps running on the road underneath; in the air it neither picks up boosters nor rams.
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"
#include "tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class CarSetting;

enum class RampJumpPhase { Up = 0, Down = 1, FinalShake = 2 };

class CarRampBoosterJump : public EntityComponentBase {
 public:
  ~CarRampBoosterJump() override {
    if (shake) shake->Kill();
  }
  int ID() const override { return EntityComponentID::CarRampBoosterJump; }
  /** std::logic_error "CarRampBoosterJump只支持附加到CarEntity上" on anything but a car. */
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  RampJumpPhase Phase() const { return phase; }

 private:
  void Land();

  engine::Transform* liftRoot = nullptr;
  const CarSetting* setting = nullptr;
  RampJumpPhase phase = RampJumpPhase::Up;
  float phaseTime = 0;
  tween::TweenPtr shake;
};

}  // namespace game
