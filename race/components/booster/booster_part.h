#pragma once
// On the collider of a booster: leads a physics query's result back to its booster.
#include "engine/scene/component.h"

namespace game {

class BoosterEntity;

class BoosterPart : public engine::Component {
 public:
  BoosterEntity* Owner() const { return owner; }
  void SetOwner(BoosterEntity* value) { owner = value; }
  /** Registers the component under "BoosterPart" for templates; the logic of the template links its parts when it initialises. */
  static void Register();

 private:
  BoosterEntity* owner = nullptr;
};

}  // namespace game
