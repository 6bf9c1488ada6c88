/*
 * Sets the camera's viewport rectangle on waking, and again whenever the screen's size differs
 * from the one last laid out.
 */
#include "race/camera/camera_adapter.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

void CameraAdapter::Awake() { Adapt(engine::Screen::Width(), engine::Screen::Height()); }

void CameraAdapter::LateUpdate() {
  if (engine::Screen::Width() != adaptedWidth || engine::Screen::Height() != adaptedHeight)
    Adapt(engine::Screen::Width(), engine::Screen::Height());
}

void CameraAdapter::Adapt(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  // Stored only once a camera is found, so until then LateUpdate tries again each frame.
  adaptedWidth = screenWidth;
  adaptedHeight = screenHeight;
  const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
  if (width / height <= PortraitAspect) {
    camera->rect = {0, 0, 1, 1};
    return;
  }
  // At 1920 by 1080, w = 1080 * 0.5625 / 1920, about 0.316, leaving about 0.342 on each side.
  const float w = height * PortraitAspect / width;
  camera->rect = {(1 - w) / 2, 0, w, 1};
}

}  // namespace game
