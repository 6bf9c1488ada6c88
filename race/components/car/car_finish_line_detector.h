#pragma once
// Watches for the finish line: a short ray along the road from the car's road point onto the
// finish layer (8), at least one unit long so a slow car cannot step over a thin trigger.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarFinishLineDetector : public TypedEntityComponentBase<CarEntity> {
 public:
  static constexpr int FinishLayer = 8;
  static constexpr int FinishLayerMask = 1 << FinishLayer;
  /** How far the finish ray reaches beyond the car's step of the frame, in metres. */
  static constexpr float StepMargin = 0.5f;

  int ID() const override { return EntityComponentID::CarFinishLineDetector; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;
};

}  // namespace game
