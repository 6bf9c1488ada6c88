#pragma once
// An opponent's steering: some opponents weave from one road edge to the other, resting at
// each edge for a while; the others keep their lane.
#include <memory>

#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class AiSetting;
class CarEntity;

class CarAiControl : public TypedEntityComponentBase<CarEntity> {
 public:
  /** How near the road edge counts as reaching it. */
  static constexpr float EdgeTolerance = 0.05f;

  explicit CarAiControl(std::shared_ptr<const AiSetting> setting) : setting(std::move(setting)) {}
  int ID() const override { return EntityComponentID::CarAiControl; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  bool CanSideMove() const { return canSideMove; }
  int SideDirection() const { return sideDirection; }
  float EdgeWaitTime() const { return edgeWaitTime; }
  /** A uniform draw in [min, max], or min when min exceeds max (a hand-edited setting). */
  static float DrawRange(float min, float max);

 private:
  std::shared_ptr<const AiSetting> setting;
  bool canSideMove = false;
  int sideDirection = 1;
  float edgeWaitTime = 0;
};

}  // namespace game
