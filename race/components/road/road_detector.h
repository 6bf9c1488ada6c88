#pragma once
// Finds the road piece under a probe point by a ray down onto the road layer, and the road frame
// there. The probe is the car's logical position: movement components move the probe, the
// detector (updated first) finds the road under it again. Without road under the probe the
// last frame stays, so a car at the end of the road comes to rest there.
#include <string>

#include "engine/math/types.h"
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class RoadEntity;

class RoadDetector : public EntityComponentBase {
 public:
  /** A detector with a probe object of its own, named name + " Road Detector". */
  explicit RoadDetector(std::string name);
  /** A detector that probes at a transform it does not own (the race camera). */
  explicit RoadDetector(engine::Transform* probe);

  int ID() const override { return EntityComponentID::RoadDetector; }
  int Priority() const override { return EntityComponentPriority::RoadDetector; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  /** Refreshes the road and its frame from the probe's current position. */
  void Detect();

  engine::Transform* ProbeTransform() const { return probeTransform; }
  RoadEntity* CurrentRoad() const { return currentRoad; }
  engine::Vector3 HitPoint() const { return hitPoint; }
  engine::Vector3 RoadCenterPoint() const { return roadCenterPoint; }
  engine::Vector3 RoadForward() const { return roadForward; }
  engine::Vector3 RoadUp() const { return roadUp; }
  engine::Vector3 RoadRight() const { return roadRight; }
  /** The probe in the road frame: x lateral (+ right), y height, z along the road. */
  engine::Vector3 LocalPosition() const { return localPosition; }

 private:
  std::string probeName;
  engine::Transform* probeTransform = nullptr;
  bool externalProbe = false;
  engine::GameObject* lastHitObject = nullptr;
  RoadEntity* currentRoad = nullptr;
  engine::Vector3 hitPoint{0, 0, 0};
  engine::Vector3 roadCenterPoint{0, 0, 0};
  engine::Vector3 roadForward{0, 0, 1};
  engine::Vector3 roadUp{0, 1, 0};
  engine::Vector3 roadRight{1, 0, 0};
  engine::Vector3 localPosition{0, 0, 0};
};

}  // namespace game
