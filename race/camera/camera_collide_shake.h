#pragma once
// Shakes the race camera whenever a car breaks another apart; each break restarts the shake
// from a still camera.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class RaceCameraEntity;

class CameraCollideShake final : public TypedEntityComponentBase<RaceCameraEntity> {
 public:
  int ID() const override { return EntityComponentID::CameraCollideShake; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  /** One shake of the shake root, from its rest position. */
  void Shake();
};

}  // namespace game
