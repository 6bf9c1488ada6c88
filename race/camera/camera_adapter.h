#pragma once
// Keeps a scene camera's picture 9:16: on a screen wider than that, the camera draws into a
// centred 9:16 window with bars left and right; on a narrower screen it draws over all of it.
// It follows the window: every change of the screen's size lays the picture out again.
#include "engine/scene/component.h"

namespace game {

class CameraAdapter final : public engine::Behaviour {
 public:
  static constexpr float PortraitAspect = 0.5625f;
  void Awake() override;
  void LateUpdate() override;
  /** Lays the camera of the object out for the screen size given. */
  void Adapt(int screenWidth, int screenHeight);

 private:
  int adaptedWidth = 0;
  int adaptedHeight = 0;
};

}  // namespace game
