/*
 * Sets up the race camera when its template is shown: binds the scene parts, loads the default
 * camera setting and gives the post effect a private copy of its material. The original material
 * is kept in sharedMaterial, from which hiding the camera makes a fresh copy.
 */
#include "race/camera/race_camera_entity.h"

#include "core/assets/asset_path.h"
#include "core/settings/match_camera_setting.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/framework.h"
#include "framework/templates/template_binder.h"
#include "race/camera/camera_post_process.h"

namespace game {

void RaceCameraEntity::Bind(framework::TemplateBinder& b) {
  ComponentHostEntity::Bind(b);
  b.Field("matchCameraSetting", matchCameraSettingAsset);
  b.Required("camera", camera);
  b.Required("cameraRoot", cameraRoot);
  b.Required("cameraShakeRoot", cameraShakeRoot);
  // OnInit and OnHide use postProcess without a null check, so they rely on this binding having
  // run.
  b.Required("postProcess", postProcess);
}

void RaceCameraEntity::OnInit(const framework::UserData& userData) {
  ComponentHostEntity::OnInit(userData);
  if (!matchCameraSettingAsset.empty()) {
    try {
      matchCameraSetting = framework::Framework::Get().Resources().LoadAssetNow<MatchCameraSetting>(
          AssetPath::GetGameAsset(matchCameraSettingAsset));
    } catch (const std::exception& e) {
      engine::Log::Error("RaceCamera: {0} could not be loaded, the camera keeps the defaults: {1}",
                         matchCameraSettingAsset, e.what());
    }
  }
  // Covers both an empty asset name and a failed load, so a default setting exists after OnInit in
  // either case.
  if (!matchCameraSetting) matchCameraSetting = std::make_shared<MatchCameraSetting>();  // the defaults
  // The original must be remembered before SetMaterial replaces it, or OnHide would have only the
  // animated copy to clone from.
  sharedMaterial = postProcess->Material();
  if (sharedMaterial) postProcess->SetMaterial(sharedMaterial->Clone());
}

void RaceCameraEntity::OnHide(bool isShutdown, const framework::UserData& userData) {
  ComponentHostEntity::OnHide(isShutdown, userData);
  // The next race starts from the asset's own blur values.
  if (sharedMaterial) postProcess->SetMaterial(sharedMaterial->Clone());
}

}  // namespace game
