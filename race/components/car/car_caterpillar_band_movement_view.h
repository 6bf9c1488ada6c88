#pragma once
// Scrolls the tread texture of a tracked vehicle with its forward speed.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarCaterpillarBandMovementView : public TypedEntityComponentBase<CarEntity> {
 public:
  int ID() const override { return EntityComponentID::CarCaterpillarBandMovementView; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;
  float BandOffset() const { return bandOffset; }

 private:
  float bandOffset = 0;
};

}  // namespace game
