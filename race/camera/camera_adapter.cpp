#include "race/camera/camera_adapter.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

void CameraAdapter::Awake() { Adapt(engine::Screen::Width(), engine::Screen::Height()); }

void CameraAdapter::Adapt(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
  if (width / height <= PortraitAspect) return;
  engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  const float w = height * PortraitAspect / width;
  camera->rect = {(1 - w) / 2, 0, w, 1};
}

}  // namespace game
