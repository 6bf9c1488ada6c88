/*
 * Casts a ray from above the probe down onto the road layer and, on a hit, asks the road piece for
 * its centre point and axes at that spot. The axes found by one detection aim the ray of the next,
 * so the ray follows slopes and banking. Attaching places the probe at the entity and detects at
 * once, so road data can be read as soon as the component is added.
 */
#include "race/components/road/road_detector.h"

#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "race/components/component_host_entity.h"
#include "race/track/road_entity.h"
#include "race/track/road_part.h"

namespace game {

RoadDetector::RoadDetector(std::string name) : probeName(std::move(name) + " Road Detector") {}

RoadDetector::RoadDetector(engine::Transform* probe) : probeTransform(probe), externalProbe(true) {}

void RoadDetector::OnComponentAttach() {
  EntityComponentBase::OnComponentAttach();
  if (!externalProbe) probeTransform = &engine::GameObject::Create(probeName)->GetTransform();
  if (probeTransform && OwnerEntity()) {
    probeTransform->SetPosition(OwnerEntity()->CachedTransform().Position());
    probeTransform->SetRotation(OwnerEntity()->CachedTransform().Rotation());
  }
  // Until a road is found the car stays where it was put, not at the world's origin.
  if (probeTransform) hitPoint = probeTransform->Position();
  Detect();
}

void RoadDetector::OnComponentDetach() {
  EntityComponentBase::OnComponentDetach();
  // Only a probe created here is destroyed, and only if the scene has not already done so.
  if (!externalProbe && probeTransform && !probeTransform->GetGameObject().IsDestroyed())
    engine::GameObject::Destroy(&probeTransform->GetGameObject());
  if (!externalProbe) probeTransform = nullptr;
  lastHitObject = nullptr;
  currentRoad = nullptr;
}

void RoadDetector::OnEntityUpdate(float, float) { Detect(); }

void RoadDetector::Detect() {
  if (!probeTransform) return;
  const engine::Vector3 probe = probeTransform->Position();
  // Starting 50 units above with a length of 100, the ray covers 50 units on either side of the
  // probe along the last known up axis.
  const engine::Vector3 origin = probe + roadUp * 50.0f;
  engine::RaycastHit hit;
  bool found = engine::Physics::Raycast(origin, -roadUp, 100.0f, RoadEntity::RoadLayerMask, hit);
  // A second try slightly further along the road can still hit when the first ray falls into a gap
  // between two colliders.
  if (!found) found = engine::Physics::Raycast(origin + roadForward * 0.1f, -roadUp, 100.0f, RoadEntity::RoadLayerMask, hit);
  if (!found || !hit.collider) {
    lastHitObject = nullptr;
    currentRoad = nullptr;
    return;
  }
  engine::GameObject* object = &hit.collider->GetGameObject();
  // The part is looked up only when the ray meets a different object than last time.
  if (object != lastHitObject) {
    lastHitObject = object;
    auto* part = object->GetComponent<RoadPart>();
    if (!part || !part->Owner()) {
      // Forgetting the object makes the next detection look its part up again.
      lastHitObject = nullptr;
      currentRoad = nullptr;
      return;
    }
    currentRoad = part->Owner();
  }
  if (!currentRoad) return;
  hitPoint = hit.point;
  currentRoad->CalculateRoadInfosAtPoint(hitPoint, roadCenterPoint, roadForward, roadUp, roadRight);
  const engine::Quaternion frame = engine::LookRotation(roadForward, roadUp);
  // Rotating the offset by the inverse frame expresses it in road axes: in an unrotated frame,
  // probe (2, 1, 30) and centre (0, 0, 30) give (2, 1, 0).
  localPosition = engine::Inverse(frame) * (probe - roadCenterPoint);
}

}  // namespace game
