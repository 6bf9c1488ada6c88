#pragma once
// The visible model of a car level ("Car/Car07"): body parts that fly off when the car breaks,
// wheels, skid-mark trails, the crash burst, the boost flame and the fire-path emitters. The car
// entity's components drive all of them; the model itself carries no components.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "race/components/component_host_entity.h"

namespace game {

class MatchCameraSetting;

class CarModelEntity : public ComponentHostEntity {
 public:
  bool NeedEntityComponent() const override { return false; }
  void Bind(framework::TemplateBinder& b) override;

  engine::Vector3 carCenterOffset{0, 0, 0};
  float carWidth = 1;
  float carLength = 3;
  float scaleInUI = 1;
  engine::Transform* carPartsParent = nullptr;
  std::vector<engine::GameObject*> carPartsGameObjectList;
  std::vector<engine::MeshCollider*> carPartsMeshColliderList;
  std::vector<engine::Transform*> frontWheelTransforms;
  std::vector<engine::Transform*> rearWheelTransforms;
  std::vector<engine::TrailRenderer*> brakePrintTrailRenderers;
  engine::ParticleSystem* collideParticleSystem = nullptr;
  engine::GameObject* nitrogenRootGameObject = nullptr;
  std::vector<engine::ParticleSystem*> firePathParticleSystems;
  std::vector<engine::MeshRenderer*> caterpillarBandMeshRenderers;
  /** The race camera's setting for this model (long vehicles are filmed from further back), or
   *  nothing when the camera's own setting suits it. */
  std::shared_ptr<MatchCameraSetting> specificCameraSetting;
  /** The asset name of that setting, as the template gives it; empty for none. */
  const std::string& SpecificCameraSettingAsset() const { return specificCameraSettingAsset; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnShow(const framework::UserData& userData) override;

 private:
  std::string specificCameraSettingAsset;
};

}  // namespace game
