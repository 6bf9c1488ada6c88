#pragma once
// Physics queries and the fixed-step simulation over Bullet. The race moves cars analytically and
// asks physics only where the road is and what overlaps what; real rigidbodies carry the flying
// parts and coins of a broken car. Bullet stays behind this header: callers see our own types.
#include <span>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction {
  UseGlobal,  // follow Physics::QueriesHitTriggers()
  Ignore,
  Collide,
};

class Physics {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

  /** Nearest hit along the ray within maxDistance on the masked layers. */
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /** The same query with the arguments in the order the game's road probes use. */
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
  }
  /** Like Raycast without the hit details. */
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e30f,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /** Every collider along the ray (one hit each, its nearest), nearest first. */
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e30f,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /** Sweeps a sphere along the ray; the first collider it touches. Colliders the sphere starts in
   *  are not reported. */
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /** Colliders touching or inside the box (halfExtents in world units). */
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = IdentityRotation, int layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /** Fills results with up to results.size() colliders and returns how many; allocates nothing
   *  once the world's scratch space has grown. */
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation = IdentityRotation, int layerMask = AllLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /** True when any collider on the masked layers touches the sphere. */
  static bool CheckSphere(Vector3 position, float radius, int layerMask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /** Advances the simulation by dt in fixed steps of FixedDeltaTime(); the remainder carries to
   *  the next call, and at most MaxSubSteps() steps run per call (the rest is dropped). */
  static void Simulate(float dt);
  /** Pushes the poses of moved transforms (colliders, kinematic and teleported bodies) into the
   *  world, and picks up changed shapes and fields. */
  static void SyncTransforms();
  static bool AutoSyncTransforms();
  /** When on, every query first syncs what moved: the poses of colliders whose transform or a
   *  parent changed, and colliders and bodies that came or changed their rigidbody. */
  static void SetAutoSyncTransforms(bool value);
  static void AutoSyncTransforms(bool value) { SetAutoSyncTransforms(value); }

  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static int MaxSubSteps();
  static void SetMaxSubSteps(int steps);
  static Vector3 Gravity();
  static void SetGravity(Vector3 value);
  /** Whether queries with UseGlobal see trigger colliders (true by default). */
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);

  /** Empties the world and restores the defaults (tests). */
  static void Reset();
};

}  // namespace engine
