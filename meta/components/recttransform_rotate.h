#pragma once
// A spinning decoration (a glow behind a reward, a loading wheel): turns about its z axis at
// rotateSpeed degrees per second of game time, optionally from a random angle.
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace framework {
class TemplateBinder;
}

namespace game {

class RecttransformRotate final : public engine::Behaviour {
 public:
  /** Kept for the templates that set it; the spin is always about z. */
  engine::Vector3 rotateAxis{0, 0, 1};
  float rotateSpeed = 180.0f;
  bool randomInitialRotation = false;

  void Bind(framework::TemplateBinder& b);
  void Update() override;

 protected:
  void OnEnable() override;
};

}  // namespace game
