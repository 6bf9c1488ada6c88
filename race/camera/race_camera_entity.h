#pragma once
// The race camera: an entity whose components move it through the race's phases (the opening
// sweep, the follow, the collision close-up and the blend back), shake it when a car breaks and
// blur the picture on a complete destroy. The template nests, from the outside in: the entity
// root (the camera's position), the camera root (its rotation and the jump lift), the shake root
// and the camera, so the movements combine without overwriting each other.
#include <memory>
#include <string>

#include "race/components/component_host_entity.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace game {

class CameraPostProcess;
class MatchCameraSetting;

class RaceCameraEntity final : public ComponentHostEntity {
 public:
  void Bind(framework::TemplateBinder& b) override;

  /** The car's own setting when its model brings one, else the camera's default. */
  const MatchCameraSetting* GetMatchCameraSetting() const { return MatchCameraSettingPtr().get(); }
  /** The same, for a phase that keeps the setting it started with. */
  const std::shared_ptr<MatchCameraSetting>& MatchCameraSettingPtr() const {
    return overrideSetting ? overrideSetting : matchCameraSetting;
  }
  const std::shared_ptr<MatchCameraSetting>& OverrideMatchCameraSetting() const { return overrideSetting; }
  void SetOverrideMatchCameraSetting(std::shared_ptr<MatchCameraSetting> value) { overrideSetting = std::move(value); }

  engine::Camera* Camera() const { return camera; }
  engine::Transform* CameraRoot() const { return cameraRoot; }
  engine::Transform* CameraShakeRoot() const { return cameraShakeRoot; }
  CameraPostProcess* PostProcess() const { return postProcess; }
  const std::shared_ptr<engine::Material>& SharedMaterial() const { return sharedMaterial; }

 protected:
  /** Gives the post effect a copy of its material, so the blur never changes the shared asset. */
  void OnInit(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;

 private:
  std::string matchCameraSettingAsset = "Setting/MatchCameraSetting.asset";
  std::shared_ptr<MatchCameraSetting> matchCameraSetting;
  std::shared_ptr<MatchCameraSetting> overrideSetting;
  engine::Camera* camera = nullptr;
  engine::Transform* cameraRoot = nullptr;
  engine::Transform* cameraShakeRoot = nullptr;
  CameraPostProcess* postProcess = nullptr;
  std::shared_ptr<engine::Material> sharedMaterial;
};

}  // namespace game
