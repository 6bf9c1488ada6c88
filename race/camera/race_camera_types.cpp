/*
 * Makes the race camera available to templates by registering its entity logic and two components
 * by name, and puts the blur material into the art library under the name Fx/RadialBlur.
 */
#include "race/camera/race_camera_types.h"

#include <memory>

#include "engine/render/material.h"
#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_binder.h"
#include "race/camera/camera_adapter.h"
#include "race/camera/camera_post_process.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/shader_property_ids.h"
#include "art/art_library.h"

namespace game {

void RegisterRaceCameraTypes() {
  framework::LogicRegistry::Register<RaceCameraEntity>("RaceCameraEntity");
  framework::ComponentRegistry::Register<CameraPostProcess>(
      "CameraPostProcess", [](CameraPostProcess& c, framework::TemplateBinder& b) { c.Bind(b); });
  framework::ComponentRegistry::Register<CameraAdapter>("CameraAdapter");
  // The blur of a complete destroy: how far it reaches at its peak, and the clear middle.
  auto blur = std::make_shared<engine::Material>("RadialBlur", "Hidden/RadialBlur");
  // CameraPostProcessHandler reads its peak from the width of the camera's material, so for a
  // camera using this one, changing the number changes how strong the blur gets, not just its
  // starting value.
  blur->SetFloat(ShaderPropertyIds::BlurWidth(), 0.35f);
  blur->SetFloat(ShaderPropertyIds::InnerRadius(), 0.15f);
  ArtLibrary::Get().RegisterMaterial("Fx/RadialBlur", blur);
}

}  // namespace game
