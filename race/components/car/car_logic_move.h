#pragma once
// Moves the car's logical position (its road detector's probe) along the road: forward at the
// car's speed, sideways toward the steering target, never past the road edge.
#include "engine/math/types.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarLogicMove : public TypedEntityComponentBase<CarEntity> {
 public:
  int ID() const override { return EntityComponentID::CarLogicMove; }
  int Priority() const override { return EntityComponentPriority::CarLogicMove; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  /** The probe's pose; std::logic_error "CarLogicMove 需要 RoadDetector组件" without a detector. */
  engine::Vector3 LogicPosition();
  engine::Quaternion LogicRotation();
  /** Steering in [-1, 1]: the target side speed becomes that share of the full side speed. */
  void SetSideInput(float input);
};

}  // namespace game
