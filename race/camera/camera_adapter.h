#pragma once
// Keeps a scene camera's picture 9:16: on a screen wider than that, the camera draws into a
// centred 9:16 window with bars left and right.
#include "engine/scene/component.h"

namespace game {

class CameraAdapter final : public engine::Behaviour {
 public:
  static constexpr float PortraitAspect = 0.5625f;
  void Awake() override;
  /** Narrows the camera of the object to the screen size given. */
  void Adapt(int screenWidth, int screenHeight);
};

}  // namespace game
