#pragma once
// The player's car's effects: skid marks while the model slides or brakes, the boost flame
// while boosting, and the fire path whose colour follows the combo.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarFxHandler : public TypedEntityComponentBase<CarEntity> {
 public:
  ~CarFxHandler() override;
  int ID() const override { return EntityComponentID::CarFxHandler; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  /** Plays the fire path for the game setting's duration, or stops its emission. */
  void SetFirePath(bool play);
  bool IsBrakePrinting() const { return isBrakePrinting; }
  float FirePathTimer() const { return firePathTimer; }

 private:
  void OnCombo(int count);

  bool isBrakePrinting = false;
  float firePathTimer = 0;
};

}  // namespace game
