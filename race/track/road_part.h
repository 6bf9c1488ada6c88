#pragma once
// Marks a road collider as part of a piece: a road probe that hits the collider finds the piece
// through it.
#include "engine/scene/component.h"

namespace game {

class RoadEntity;

class RoadPart : public engine::Component {
 public:
  RoadPart() = default;
  explicit RoadPart(RoadEntity* owner) : owner(owner) {}

  RoadEntity* Owner() const { return owner; }
  void SetOwner(RoadEntity* value) { owner = value; }

 private:
  RoadEntity* owner = nullptr;
};

}  // namespace game
