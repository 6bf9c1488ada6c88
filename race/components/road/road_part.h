#pragma once
// On every collider of a road piece: leads a raycast hit back to the piece it belongs to.
#include "engine/scene/component.h"

namespace framework {
class TemplateBinder;
}

namespace game {

class RoadSurface;

class RoadPart : public engine::Component {
 public:
  RoadSurface* Owner() const { return owner; }
  void SetOwner(RoadSurface* value) { owner = value; }
  /** Registers the component under "RoadPart" for templates; the logic of the template links its parts when it initialises. */
  static void Register();

 private:
  RoadSurface* owner = nullptr;
};

}  // namespace game
