/*
 * Copies the rotation of the race camera's root onto the badge at each update, so the badge turns
 * with the view rather than aiming at the camera's position.
 */
#include "race/hud/first_place_billboard_entity.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"

namespace game {

void FirstPlaceBillboardEntity::Bind(framework::TemplateBinder& b) {
  b.Field("bgSpriteRenderer", bgSpriteRenderer);
  b.Field("texts", texts);
}

void FirstPlaceBillboardEntity::OnUpdate(float elapsed, float realElapsed) {
  EntityLogic::OnUpdate(elapsed, realElapsed);
  RaceCameraEntity* camera = RaceCameraSystem::GetRaceCamera();
  // Without a camera or its root, the last rotation stays.
  if (camera && camera->CameraRoot()) CachedTransform().SetRotation(camera->CameraRoot()->Rotation());
}

}  // namespace game
