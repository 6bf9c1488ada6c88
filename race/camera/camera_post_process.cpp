/*
 * Each frame copies two floats of the material into the radial blur of the camera on the same game
 * object, so whoever animates the material changes the picture without touching the camera. Losing
 * the material or being disabled switches the blur off.
 */
#include "race/camera/camera_post_process.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "framework/templates/template_binder.h"
#include "race/camera/shader_property_ids.h"

namespace game {

void CameraPostProcess::Bind(framework::TemplateBinder& b) { b.Field("material", material); }

engine::Camera* CameraPostProcess::TargetCamera() const { return GetGameObject().GetComponent<engine::Camera>(); }

void CameraPostProcess::LateUpdate() {
  engine::Camera* camera = TargetCamera();
  if (!camera) return;
  if (!material) {
    camera->radialBlur.enabled = false;
    return;
  }
  camera->radialBlur.enabled = true;
  camera->radialBlur.width = material->GetFloat(ShaderPropertyIds::BlurWidth());
  camera->radialBlur.innerRadius = material->GetFloat(ShaderPropertyIds::InnerRadius());
}

// LateUpdate no longer runs once disabled, so the last blur would stay on the camera without this.
void CameraPostProcess::OnDisable() {
  if (engine::Camera* camera = TargetCamera()) camera->radialBlur.enabled = false;
}

}  // namespace game
