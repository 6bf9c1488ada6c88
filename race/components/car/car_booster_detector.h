#pragma once
// Picks up the boosters the player's car drives through: a plane booster gives a timed bonus,
// the ramp a bigger one and a jump. Nothing is picked up in the air.
#include <array>

#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class CarEntity;
class CarSetting;

class CarBoosterDetector : public TypedEntityComponentBase<CarEntity> {
 public:
  CarBoosterDetector(engine::Transform* detectTransform, const CarSetting* setting)
      : detectTransform(detectTransform), setting(setting) {}
  int ID() const override { return EntityComponentID::CarBoosterDetector; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;

 private:
  engine::Transform* detectTransform;
  const CarSetting* setting;
  std::array<engine::Collider*, 1> buffer{};
};

}  // namespace game
