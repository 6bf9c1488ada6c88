#pragma once
// The race camera's full-screen effect: while enabled and given a material, every frame the camera
// draws is blurred outwards from the centre by the material's "_BlurWidth" (and "_InnerRadius").
// Without a material it does nothing.
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace framework {
class TemplateBinder;
}

namespace game {

class CameraPostProcess final : public engine::Behaviour {
 public:
  void Bind(framework::TemplateBinder& b);
  const std::shared_ptr<engine::Material>& Material() const { return material; }
  void SetMaterial(std::shared_ptr<engine::Material> value) { material = std::move(value); }
  void LateUpdate() override;

 protected:
  void OnDisable() override;

 private:
  engine::Camera* TargetCamera() const;
  std::shared_ptr<engine::Material> material;
};

}  // namespace game
