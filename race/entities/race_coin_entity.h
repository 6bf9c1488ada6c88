#pragma once
// A coin spilled by a broken car: thrown out under physics, gone after a few seconds or as soon
// as it falls off the world. Scenery only; nothing picks coins up.
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "race/components/component_host_entity.h"

namespace game {

class RaceCoinEntity : public ComponentHostEntity {
 public:
  /** How far below its start a coin may fall before it counts as off the world. */
  static constexpr float FallOffDepth = 30;

  ~RaceCoinEntity() override;
  void Bind(framework::TemplateBinder& b) override;
  /** Adds the vector to the coin's velocity at once. */
  void ThrowOut(engine::Vector3 velocity);
  /** Hides every coin still shown: the race takes its coins with it when it ends. */
  static void HideAll();
  /** Call after placing the coin: the depth it may fall is measured from here. */
  void MarkStart();
  float ShownTime() const { return shownTime; }
  engine::Rigidbody* Body() const { return rigidbody; }

 protected:
  void OnShow(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

 private:
  engine::MeshCollider* meshCollider = nullptr;
  engine::Rigidbody* rigidbody = nullptr;
  float existDuration = 5;
  float shownTime = 0;
  float startHeight = 0;
  static inline std::vector<RaceCoinEntity*> shownCoins;
};

}  // namespace game
