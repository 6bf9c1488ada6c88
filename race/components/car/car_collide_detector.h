#pragma once
// The player's car rams: any car whose trigger (car layer 11) overlaps the player's model box
// breaks apart, the player gets a short boost, and the break is announced to the combo.
#include <array>

#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class CarEntity;

class CarCollideDetector : public TypedEntityComponentBase<CarEntity> {
 public:
  static constexpr int CarLayer = 11;
  static constexpr int CarLayerMask = 1 << CarLayer;

  int ID() const override { return EntityComponentID::CarCollideDetector; }
  int Priority() const override { return EntityComponentPriority::Common + 1; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  int BreakCount() const { return breakCount; }

 private:
  void BreakCar(CarEntity& player, CarEntity& broken);

  engine::Transform* liftRoot = nullptr;
  std::array<engine::Collider*, 1> overlapBuffer{};
  int breakCount = 0;
};

}  // namespace game
