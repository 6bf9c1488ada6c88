#pragma once
// A booster on the road: a flat pad or the ramp. Its surface animates through a list of
// textures in its own property block (the material stays shared); driving through its pick-up
// volume (booster layer 10) boosts a car once.
#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "race/components/component_host_entity.h"

namespace game {

enum class BoosterType { Plane = 0, Ramp = 1 };

class BoosterEntity : public ComponentHostEntity {
 public:
  static constexpr int BoosterLayer = 10;
  static constexpr int BoosterLayerMask = 1 << BoosterLayer;

  void Bind(framework::TemplateBinder& b) override;

  /** Turns the pick-up volume on or off; a booster without it cannot be found or taken. */
  void ActiveBooster(bool active);
  game::BoosterType BoosterType() const { return boosterType; }
  float Width() const { return width; }
  engine::BoxCollider* BoosterCollider() const { return boosterCollider; }
  int FrameIndex() const { return frameIndex; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnShow(const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

 private:
  void ShowFrame();

  game::BoosterType boosterType = game::BoosterType::Plane;
  engine::MeshRenderer* meshRenderer = nullptr;
  std::vector<std::shared_ptr<engine::Texture>> boosterAnimTextureList;
  engine::BoxCollider* boosterCollider = nullptr;
  float width = 2;
  float animTextureFrameRate = 10;
  float frameTimer = 0;
  int frameIndex = 0;
  std::unique_ptr<engine::MaterialPropertyBlock> propertyBlock;
};

}  // namespace game
