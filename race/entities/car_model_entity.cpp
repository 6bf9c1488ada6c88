/*
 * Binds a car model's parts and numbers from its template, loads an optional camera setting at
 * init, and puts the effects at rest at each show. Bind has to run before OnInit, which reads the
 * asset name that Bind filled in. After that the public fields are the interface through which
 * other code reaches the parts and runs the effects.
 */
#include "race/entities/car_model_entity.h"

#include "core/assets/asset_path.h"
#include "core/settings/match_camera_setting.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "framework/templates/template_binder.h"

namespace game {

void CarModelEntity::Bind(framework::TemplateBinder& b) {
  b.Field("carCenterOffset", carCenterOffset);
  b.Field("carWidth", carWidth);
  b.Field("carLength", carLength);
  b.Field("scaleInUI", scaleInUI);
  b.Field("carPartsParent", carPartsParent);
  b.Field("carPartsGameObjectList", carPartsGameObjectList);
  b.Field("carPartsMeshColliderList", carPartsMeshColliderList);
  b.Field("frontWheelTransforms", frontWheelTransforms);
  b.Field("rearWheelTransforms", rearWheelTransforms);
  b.Field("brakePrintTrailRenderers", brakePrintTrailRenderers);
  b.Field("collideParticleSystem", collideParticleSystem);
  b.Field("nitrogenRootGameObject", nitrogenRootGameObject);
  b.Field("firePathParticleSystems", firePathParticleSystems);
  b.Field("caterpillarBandMeshRenderers", caterpillarBandMeshRenderers);
  b.Field("specificCameraSetting", specificCameraSettingAsset);
}

// Leaves specificCameraSetting null when the template names no asset or the load throws, so
// readers must check it. A failed load is logged and the model still comes up.
void CarModelEntity::OnInit(const framework::UserData& userData) {
  ComponentHostEntity::OnInit(userData);
  if (specificCameraSettingAsset.empty()) return;
  try {
    specificCameraSetting = framework::Framework::Get().Resources().LoadAssetNow<MatchCameraSetting>(
        AssetPath::GetGameAsset(specificCameraSettingAsset));
  } catch (const std::exception& e) {
    // The race camera's own setting films the car then.
    engine::Log::Error("{0}: camera setting {1} could not be loaded: {2}", GameObject()->Name(),
                       specificCameraSettingAsset, e.what());
  }
}

// Silences the effects, so a model shown again does not begin with a burst, skid mark or flame
// from its last run.
void CarModelEntity::OnShow(const framework::UserData& userData) {
  ComponentHostEntity::OnShow(userData);
  if (collideParticleSystem) {
    collideParticleSystem->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    // Otherwise the burst could start by itself on activation, with no crash behind it.
    collideParticleSystem->playOnAwake = false;
  }
  for (engine::TrailRenderer* trail : brakePrintTrailRenderers)
    if (trail) trail->emitting = false;
  if (nitrogenRootGameObject) nitrogenRootGameObject->SetActive(false);
  for (engine::ParticleSystem* fire : firePathParticleSystems)
    if (fire) fire->Stop();
}

}  // namespace game
