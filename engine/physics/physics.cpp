// The Bullet world behind Physics, Collider and Rigidbody.
//
// Every collider in the world owns one Bullet collision object, posed from its transform; that
// object is what queries and triggers see. Colliders without a rigidbody, or on a kinematic one,
// also block dynamic bodies. A dynamic rigidbody is one more Bullet body whose compound shape is
// made of its solid colliders; queries never see that body, only the colliders' own objects,
// which follow the transform the body writes back after each step.
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The tag tells which proxy type an object's user pointer refers to: ColliderProxy for this one,
// BodyProxy for the next. Check it before casting the pointer.
constexpr int ColliderTag = 1;   // user index of a collider's own object
constexpr int BodyTag = 2;       // user index of a dynamic body's simulation object
// Bullet pairs two objects when each one's group is in the other's mask. Solid colliders (1) have
// mask 2 and bodies (2) have mask 3, so solid meets body and body meets body, while solid never
// meets solid. Group 4 has mask 0 and is in no mask, so the step makes no pairs for it.
constexpr int SolidGroup = 1;    // static and kinematic solid colliders
constexpr int BodyGroup = 2;     // dynamic bodies
constexpr int QueryGroup = 4;    // triggers and colliders riding on dynamic bodies: queries only
// Caps rays and sweeps, so an infinite maxDistance still gives a finite end point.
constexpr float MaxRayLength = 1e5f;
constexpr float PoseEpsilon = 1e-6f;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// The argument order differs: this constructor takes w first, Bullet's takes it last.
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBt(Vector3 position, Quaternion rotation) {
  return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}

bool SamePose(const btTransform& a, const btTransform& b) {
  // Compares squared lengths, so origins less than 1e-6 apart count as equal. The absolute value
  // of the dot product is used because q and -q are the same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() < PoseEpsilon * PoseEpsilon &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < PoseEpsilon;
}

bool LayerInMask(const Collider& collider, int mask) {
  int layer = collider.GetGameObject().Layer();
  // The range check keeps the shift defined. Layer 9 in mask 512: 512 >> 9 = 1, so it is in; layer
  // 8 gives 2, whose lowest bit is 0, so it is not.
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1) != 0;
}

/** Bullet's step damping that matches a drag of 1 / (1 + drag * dt) per step. */
btScalar DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // Bullet multiplies velocity by (1 - damping)^dt in a step, so this solves (1 - damping)^dt = 1
  // / (1 + drag * dt). With drag 1 and dt 0.02 the factor per step is 1 / 1.02 = 0.980, and the
  // damping is 1 - 0.980^50, about 0.63.
  return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

/** Bullet's world, told that the colliders' own objects keep their boxes themselves: a
 *  collider's box is worked out whenever its pose or shape is written, so a step refreshes only
 *  the simulated bodies' boxes instead of every road piece's at every step. */
class SteppedWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      // Whoever moves a collider's object must therefore call updateSingleAabb itself, as
      // SyncCollider does; a step will not catch up a stale box.
      if (object->getUserIndex() != ColliderTag) updateSingleAabb(object);
    }
  }
};

}  // namespace

/** The physics world. One per process; Physics::Reset() empties it. */
class PhysicsWorld {
 public:
  // What every sync reads of a collider comes first, in one cache line.
  struct alignas(64) ColliderProxy {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's, for its whole life
    // The transforms' change mark and the collider's centre when its world pose was last
    // written: while neither its transform nor a parent has changed since (nor the centre), the
    // pose is still right and a sync skips it, instead of multiplying matrices up the hierarchy.
    std::uint64_t poseMark = 0;
    // The centre is a plain field that leaves no change mark, so its last value is kept for
    // comparison.
    Vector3 poseCenter{0, 0, 0};
    // False until SyncCollider has first written a pose, which makes the first sync read the scale
    // and pose whatever the marks say.
    bool poseKnown = false;
    // True while the object is in Bullet's world. Dropping to false also turns the query box
    // inside out, so rays pass it by; see RemoveFromWorld.
    bool inWorld = false;
    // The group given to Bullet when the object was last added. A different answer from GroupFor
    // means it must be taken out and added again.
    int group = 0;
    Rigidbody* attached = nullptr;  // nearest active rigidbody on the object or a parent
    Vector3 lossyScale{1, 1, 1};
    // The description the current shape was built from; an equal new one means no rebuild.
    Collider::Shape shapeKey;
    // Grows with registration and is never reused, so it gives a stable order and can name a
    // collider after its proxy is gone, which a pointer could not.
    std::uint64_t serial = 0;
    // Created at the first sync that yields a shape and kept through later shape changes. Its user
    // pointer leads back to this proxy, so the proxy must not move in memory.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> hullShape;  // a mesh's convex hull for dynamic bodies
    // Points into the vertices and triangles below without copying them, so those vectors must
    // stay unchanged for as long as the mesh shape uses them.
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertices;
    std::vector<int> triangles;
    // The direct parent when attachments were last worked out; a different one now means the
    // rigidbody may have changed.
    const Transform* parentSeen = nullptr;
    std::size_t boxIndex = 0;  // in queryBoxes
  };

  // Each collider's world box as Bullet last set it, side by side in registration order, so a
  // ray walks a few dozen boxes in a row instead of Bullet's whole broadphase tree.
  struct QueryBox {
    // Inside out while the collider is not in the world, so that no ray's box touches it.
    btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT}, max{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
    ColliderProxy* proxy = nullptr;
  };

  // Which boxes a layer mask asks, kept per mask.
  struct LayerBoxes {
    int mask = 0;
    // When either number differs from the current generation, the indices are stale and
    // FillLayerBoxes collects them again.
    std::uint64_t boxes = 0, layers = 0;  // the generations the indices were taken at
    std::vector<std::uint32_t> indices;
  };

  // The simulation side of one Rigidbody. The compound and Bullet body exist while it is dynamic;
  // for a kinematic one both are empty and just the colliders' own objects represent it.
  struct BodyProxy {
    Rigidbody* body = nullptr;
    std::uint64_t serial = 0;
    // Its children are borrowed from the collider proxies, so a shape has to leave the compound
    // before its owner frees it. Declared before rigid, so the body that points to it is destroyed
    // first.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    // Starts true, so the first sync of a dynamic body builds it. Set again when its colliders,
    // their shapes or its kinematic state change.
    bool needsRebuild = true;
    Vector3 centerOfMass{0, 0, 0};  // in the object's rotated frame
    btTransform previous, current;  // body poses of the last two steps
    // The object's pose as SyncBody, RebuildBody or WritePose last recorded it. A transform that
    // differs from it was moved by someone else and counts as a teleport.
    Vector3 writtenPosition{0, 0, 0};
    Quaternion writtenRotation{1, 0, 0, 0};
    std::uint64_t writtenMark = 0;  // the transforms' change mark when the pose above was written
    // The field values last pushed to or read from Bullet, to notice what callers changed.
    Vector3 knownVelocity{0, 0, 0}, knownAngularVelocity{0, 0, 0};
    float knownMass = -1, knownDrag = -1, knownAngularDrag = -1;
    bool knownGravity = true;
    unsigned knownConstraints = ~0u;
    // The gravity this body last received; PushBody compares it with the world's, so a new gravity
    // reaches bodies whose own fields did not change.
    Vector3 gravitySeen{0, 0, 0};
  };

  static PhysicsWorld& Get() {
    // Created at first use, so a component that registers early brings the Bullet world to life.
    static PhysicsWorld world;
    return world;
  }

  PhysicsWorld() { CreateWorld(); }
  ~PhysicsWorld() { DestroyWorld(); }

  // ---------------------------------------------------------------- registration
  void RegisterCollider(Collider& collider) {
    // Registering twice is harmless: the second call finds the entry and returns.
    if (colliderIndex.count(&collider)) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->transform = &collider.GetTransform();
    // Every query asks whether it moved.
    proxy->transform->WatchHierarchyMark();
    proxy->serial = ++nextSerial;
    // Taken before the two pushes below, so colliders[boxIndex] and queryBoxes[boxIndex] both
    // belong to this proxy.
    proxy->boxIndex = colliders.size();
    colliderIndex[&collider] = proxy.get();
    queryBoxes.push_back(QueryBox{.proxy = proxy.get()});
    ++boxesGeneration;
    colliders.push_back(std::move(proxy));
    // The proxy starts without a rigidbody, shape or object. The flags make the next sync look up
    // the rigidbody and then build the rest.
    attachmentsDirty = true;
    structureDirty = true;
  }

  void UnregisterCollider(Collider& collider) {
    auto it = colliderIndex.find(&collider);
    if (it == colliderIndex.end()) return;
    ColliderProxy* proxy = it->second;
    // Must come before the proxy is destroyed: the body's compound and Bullet's world both hold
    // raw pointers into it.
    ReleaseFromBody(*proxy);
    RemoveFromWorld(*proxy);
    // A collider that leaves the world ends its trigger contacts without exit messages.
    std::erase_if(triggerPairs, [&](const SerialPair& pair) {
      return pair.first == proxy->serial || pair.second == proxy->serial;
    });
    colliderIndex.erase(it);
    const auto at = std::find_if(colliders.begin(), colliders.end(), [&](auto& p) { return p.get() == proxy; });
    // Both vectors lose the same position, which keeps them parallel. Erasing from colliders frees
    // the proxy, so nothing may use it afterwards.
    queryBoxes.erase(queryBoxes.begin() + (at - colliders.begin()));
    colliders.erase(at);
    // Those behind the gap move down one: after removing index 2 of five, old 3 and 4 become 2 and
    // 3. The new generation then makes the per-mask index lists refill.
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->boxIndex = i;
    ++boxesGeneration;
  }

  void RegisterBody(Rigidbody& body) {
    if (bodyIndex.count(&body)) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->body = &body;
    proxy->body->GetTransform().WatchHierarchyMark();
    proxy->serial = ++nextSerial;
    bodyIndex[&body] = proxy.get();
    bodies.push_back(std::move(proxy));
    attachmentsDirty = true;
    structureDirty = true;
  }

  void UnregisterBody(Rigidbody& body) {
    auto it = bodyIndex.find(&body);
    if (it == bodyIndex.end()) return;
    BodyProxy* proxy = it->second;
    // Bullet's world lets go of the body before its proxy, which owns it, is erased below.
    if (proxy->rigid) world->removeRigidBody(proxy->rigid.get());
    for (auto& collider : colliders)
      if (collider->attached == &body) {
        // Cleared here so that no collider keeps a pointer to the departing body. Leaving the
        // world also makes SyncCollider choose the group and flags afresh.
        collider->attached = nullptr;
        RemoveFromWorld(*collider);  // comes back as a plain collider at the next sync
      }
    // FindAttachment accepts only bodies in this index, so from here on the component is no longer
    // found, even while it still sits on its object.
    bodyIndex.erase(it);
    bodies.erase(std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == proxy; }));
    attachmentsDirty = true;
    structureDirty = true;  // its colliders come back as plain ones
  }

  Rigidbody* AttachedRigidbody(const Collider& collider) {
    auto it = colliderIndex.find(const_cast<Collider*>(&collider));
    // An unregistered collider has no proxy to remember a body, so the hierarchy is searched
    // directly.
    if (it == colliderIndex.end()) return collider.GetGameObject().GetComponentInParent<Rigidbody>();
    UpdateAttachments();
    return it->second->attached;
  }

  bool Bounds(const Collider& collider, engine::Bounds& bounds) {
    auto it = colliderIndex.find(const_cast<Collider*>(&collider));
    // On every false return the caller's bounds stay untouched: for an unregistered collider, and
    // for one not in the world because it has no shape or has not been synced yet.
    if (it == colliderIndex.end()) return false;
    if (autoSync) Sync();
    ColliderProxy& proxy = *it->second;
    if (!proxy.inWorld) return false;
    btVector3 min, max;
    // Worked out from the shape at the object's current pose. Without auto sync that is the pose
    // of the last sync, not necessarily the transform's.
    proxy.object->getCollisionShape()->getAabb(proxy.object->getWorldTransform(), min, max);
    bounds = engine::Bounds::FromMinMax(FromBt(min), FromBt(max));
    return true;
  }

  // ---------------------------------------------------------------- sync
  void Sync() {
    // The order matters. Attachments decide each collider's group and which bodies need
    // rebuilding, and RebuildBody assembles its compound from shapes that SyncCollider has already
    // built.
    UpdateAttachments();
    for (auto& proxy : colliders) SyncCollider(*proxy);
    for (auto& body : bodies) SyncBody(*body);
  }

  /** A query's sync: only what moved. The colliders whose transform (or a parent) changed since
   *  their pose was written, new ones and those whose rigidbody changed; the plain fields of the
   *  others are picked up by the next full sync (a step, SyncTransforms, a collider's bounds).
   *  Nothing moved since the last query: nothing to do. */
  void SyncMoved() {
    // Read before the work and stored at the end, so a change made meanwhile still looks new to
    // the next query.
    const std::uint64_t now = Transform::CurrentChangeMark();
    if (!structureDirty && !attachmentsDirty && now == movedMark &&
        GameObject::HierarchyGeneration() == attachmentsGeneration)
      return;
    UpdateAttachments();
    for (auto& proxy : colliders)
      if (!proxy->inWorld || !proxy->poseKnown || proxy->transform->HierarchyMark() > proxy->poseMark)
        SyncCollider(*proxy);
    for (auto& body : bodies) SyncBody(*body);
    // Cleared nowhere else, so the first query after a registration takes the long way even if a
    // full sync ran in between.
    structureDirty = false;
    movedMark = now;
  }

  // Brings a body in line with its component: drops the simulation of a kinematic one, rebuilds
  // when flagged, and moves the Bullet body if the transform was changed from outside.
  void SyncBody(BodyProxy& proxy) {
    Rigidbody& body = *proxy.body;
    if (body.isKinematic) {
      DropSimulation(proxy);
      return;
    }
    if (proxy.needsRebuild) RebuildBody(proxy);
    Transform& t = body.GetTransform();
    // WritePose records the mark after its own writes, so a pose that came from the simulation
    // ends here.
    if (!t.ChangedSince(proxy.writtenMark)) return;
    proxy.writtenMark = Transform::CurrentChangeMark();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    // A newer mark alone does not prove a move, since a parent may have changed without shifting
    // the world pose. The poses are compared so that such a body is not woken or reset.
    if (!Approximately(position, proxy.writtenPosition, PoseEpsilon) ||
        !Approximately(rotation, proxy.writtenRotation)) {
      // Someone moved the object: the body jumps there.
      btTransform pose = BodyPoseFor(proxy, position, rotation);
      proxy.rigid->setWorldTransform(pose);
      proxy.rigid->setInterpolationWorldTransform(pose);
      // Both steps get the new pose; otherwise ShowInterpolatedPoses would slide the object from
      // the old place to the new one.
      proxy.previous = proxy.current = pose;
      proxy.writtenPosition = position;
      proxy.writtenRotation = rotation;
      // The broadphase learns the new box now, and the forced activation wakes a sleeping body.
      // Its velocity is kept.
      world->updateSingleAabb(proxy.rigid.get());
      proxy.rigid->activate(true);
    }
  }

  // Syncs a single body in full. Its own colliders go first, because a rebuild takes their shapes;
  // colliders of other bodies are left alone.
  void SyncBody(Rigidbody& body) {
    auto it = bodyIndex.find(&body);
    if (it == bodyIndex.end()) return;
    UpdateAttachments();
    for (auto& proxy : colliders)
      if (proxy->attached == &body) SyncCollider(*proxy);
    SyncBody(*it->second);
  }

  // ---------------------------------------------------------------- simulation
  void Simulate(float dt) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(dt > 0)) return;
    accumulator += dt;
    // Cuts the saved-up time into whole steps: with a step of 0.02, 0.05 gives 2 steps and leaves
    // 0.01. The small addition lets a quotient such as 1.999999 still count as 2.
    int steps = static_cast<int>(std::floor(accumulator / fixedDeltaTime + 1e-5f));
    if (steps > maxSubSteps) {
      // Time beyond the limit is dropped, not owed. One second at a step of 0.02 asks for 50
      // steps; with a limit of 16 the accumulator is cut to 0.32 and ends near 0.
      steps = maxSubSteps;
      accumulator = static_cast<float>(steps) * fixedDeltaTime;
    }
    for (int i = 0; i < steps; ++i) {
      accumulator -= fixedDeltaTime;
      Step();
    }
    // The rounding allowance above can take slightly more time than was there, which would give a
    // negative blend below.
    accumulator = std::max(0.0f, accumulator);
    // The rest as a share of one step: 0.01 left of 0.02 shows poses halfway between the last two
    // steps.
    ShowInterpolatedPoses(accumulator / fixedDeltaTime);
  }

  // ---------------------------------------------------------------- queries
  struct QueryFilter {
    int layerMask;
    bool hitTriggers;
    // An object the query must not report, used by overlap tests for their own probe.
    const btCollisionObject* skip = nullptr;

    bool Accepts(const btCollisionObject* object) const {
      // The tag is checked before the cast because a simulated body's user pointer is a BodyProxy.
      // Turning those bodies away also keeps a collider from being found a second time through its
      // compound.
      if (object == skip || object->getUserIndex() != ColliderTag) return false;
      auto* proxy = static_cast<ColliderProxy*>(object->getUserPointer());
      if (!hitTriggers && proxy->collider->isTrigger) return false;
      return LayerInMask(*proxy->collider, layerMask);
    }
  };

  QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) const {
    // An explicit choice wins; the global setting counts only for UseGlobal.
    bool hit = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    return QueryFilter{layerMask, hit};
  }

  // Collects ray hits in one of two ways: the single nearest, shortening the ray as it goes, or
  // the nearest hit on each collider with the ray left at full length.
  struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    bool all;
    btVector3 from, to;
    std::map<std::uint64_t, RaycastHit> hits;  // nearest per collider, by serial for a stable order
    RaycastHit nearest;
    bool found = false;

    RayCallback(QueryFilter f, bool everyCollider, btVector3 a, btVector3 b)
        : filter(f), all(everyCollider), from(a), to(b) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      auto* proxy = static_cast<ColliderProxy*>(result.m_collisionObject->getUserPointer());
      // Bullet may hand over the normal in the object's frame; the basis then turns it into world
      // space.
      btVector3 normal = normalInWorldSpace
                             ? result.m_hitNormalLocal
                             : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      RaycastHit hit;
      hit.point = FromBt(from.lerp(to, result.m_hitFraction));
      hit.normal = Normalized(FromBt(normal));
      // The fraction runs along from..to: 0.3 of a 10 unit ray is a distance of 3.
      hit.distance = (to - from).length() * result.m_hitFraction;
      hit.collider = proxy->collider;
      hit.rigidbody = proxy->attached;
      // With a rigidbody the hit reports the body's transform, not that of the child object
      // carrying the collider.
      hit.transform = proxy->attached ? &proxy->attached->GetTransform() : &proxy->collider->GetTransform();
      if (result.m_localShapeInfo) hit.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
      m_collisionObject = result.m_collisionObject;
      if (all) {
        auto [it, inserted] = hits.try_emplace(proxy->serial, hit);
        // A mesh can report several triangles along one ray, so the nearest one replaces what was
        // stored.
        if (!inserted && hit.distance < it->second.distance) it->second = hit;
        // Returning the unchanged fraction keeps the ray at full length, so colliders behind this
        // one are still reported.
        return m_closestHitFraction;
      }
      if (!found || hit.distance < nearest.distance) nearest = hit;
      found = true;
      // Shortens the ray to this hit, so colliders tested later need only look in front of it.
      m_closestHitFraction = result.m_hitFraction;
      return result.m_hitFraction;
    }
  };

  bool Ray(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter, bool all,
           RaycastHit* nearest, std::vector<RaycastHit>* every) {
    // Without auto sync a query sees the world as of the last sync, and a transform moved since
    // then is not noticed.
    if (autoSync) SyncMoved();
    float length = glm::length(direction);
    // The comparisons are negated so that NaN fails too. On this return neither output is touched.
    if (!(length > 1e-12f) || !(maxDistance > 0)) return false;
    maxDistance = std::min(maxDistance, MaxRayLength);
    // Dividing by the length allows a direction of any length: (0, 0, 2) with maxDistance 10 ends
    // 10 units ahead, not 20.
    btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * maxDistance);
    RayCallback callback(filter, all, from, to);
    // What Bullet's rayTest does, with the boxes above for its broadphase: every collider whose
    // box the ray's box touches is asked in turn, sharing the nearest hit so far.
    btVector3 rayMin = from, rayMax = from;
    // Together these give the box around both ends, whichever way the ray points.
    rayMin.setMin(to);
    rayMax.setMax(to);
    btTransform fromPose, toPose;
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
    for (const std::uint32_t index : BoxesOnLayers(filter.layerMask)) {
      const QueryBox& box = queryBoxes[index];
      // Overlap on all three axes is needed. The inside-out box of a collider outside the world
      // fails here, so a proxy that has no object yet does not reach the lines below.
      if (box.min.x() > rayMax.x() || box.max.x() < rayMin.x() || box.min.z() > rayMax.z() ||
          box.max.z() < rayMin.z() || box.min.y() > rayMax.y() || box.max.y() < rayMin.y())
        continue;
      // A hit at the very start cannot be beaten. When collecting all hits the fraction stays at
      // its initial value, so this does not end the loop.
      if (callback.m_closestHitFraction == btScalar(0)) break;
      btCollisionObject* object = box.proxy->object.get();
      // The index list has already picked the layers; this adds the trigger rule.
      if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
      btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(), object->getWorldTransform(),
                                      callback);
    }
    if (!all) {
      // The overload that only asks whether something was hit passes null for nearest.
      if (callback.found && nearest) *nearest = callback.nearest;
      return callback.found;
    }
    every->clear();
    for (auto& [serial, hit] : callback.hits) every->push_back(hit);
    // The map hands the hits over by serial, and a stable sort keeps that order between equal
    // distances.
    std::stable_sort(every->begin(), every->end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return !every->empty();
  }

  // Keeps the nearest hit of a swept sphere. Each hit's fraction goes back to Bullet as the new
  // limit, so a later report is no farther and may simply overwrite.
  struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    RaycastHit nearest;
    bool found = false;
    explicit SweepCallback(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
      auto* proxy = static_cast<ColliderProxy*>(result.m_hitCollisionObject->getUserPointer());
      btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                            : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                  result.m_hitNormalLocal;
      nearest.point = FromBt(result.m_hitPointLocal);
      nearest.normal = Normalized(FromBt(normal));
      nearest.distance = result.m_hitFraction;  // scaled by the caller
      nearest.collider = proxy->collider;
      nearest.rigidbody = proxy->attached;
      nearest.transform = proxy->attached ? &proxy->attached->GetTransform() : &proxy->collider->GetTransform();
      // Set in both cases because nearest is reused: without the -1, a shape without triangles
      // would inherit the index of an earlier mesh hit.
      nearest.triangleIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      found = true;
      m_closestHitFraction = result.m_hitFraction;
      return result.m_hitFraction;
    }
  };

  bool Sweep(Vector3 origin, float radius, Vector3 direction, float maxDistance, QueryFilter filter,
             RaycastHit& hit) {
    if (autoSync) SyncMoved();
    float length = glm::length(direction);
    // Rejects zero, negative and NaN input before any shape is made; hit is left as it was.
    if (!(length > 1e-12f) || !(maxDistance > 0) || !(radius > 0)) return false;
    maxDistance = std::min(maxDistance, MaxRayLength);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction / length * maxDistance));
    SweepCallback callback(filter);
    // Unlike Ray, this goes through Bullet's own broadphase, with the callback's filter deciding
    // which objects are tested.
    world->convexSweepTest(&sphere, from, to, callback);
    if (!callback.found) return false;
    hit = callback.nearest;
    // The callback stored a fraction: 0.25 of a maxDistance of 8 becomes 2.
    hit.distance *= maxDistance;
    return true;
  }

  // Gathers the colliders that a temporary probe object touches. The list belongs to the caller
  // and receives each collider once.
  struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<ColliderProxy*>* found;
    OverlapCallback(QueryFilter f, const btCollisionObject* p, std::vector<ColliderProxy*>* out)
        : filter(f), probe(p), found(out) {
      filter.skip = p;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      if (point.getDistance() > 0) return 0;  // near, not touching
      // Bullet may pass the pair in either order, so the side that is not the probe is the
      // collider.
      const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
      auto* proxy = static_cast<ColliderProxy*>(other->getUserPointer());
      // Two shapes can touch at several points, each reported separately.
      if (std::find(found->begin(), found->end(), proxy) == found->end()) found->push_back(proxy);
      return 0;
    }
  };

  /** Colliders touching shape at pose, in a stable order (registration order). */
  const std::vector<ColliderProxy*>& Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter) {
    if (autoSync) SyncMoved();
    // The result lives in this shared buffer, so the returned reference holds only until the next
    // Overlap call. Copy it before asking again.
    overlapScratch.clear();
    // A bare object at the given pose; it is tested against the world without ever being added to
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(filter, &probe, &overlapScratch);
    world->contactTest(&probe, callback);
    std::sort(overlapScratch.begin(), overlapScratch.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    return overlapScratch;
  }

  // ---------------------------------------------------------------- settings
  void Reset() {
    // Comes first because taking objects out of Bullet's world needs the proxies that the next
    // lines free.
    DestroyWorld();
    colliders.clear();
    queryBoxes.clear();
    // The index lists kept per mask survive a reset; the new generation marks them stale.
    ++boxesGeneration;
    colliderIndex.clear();
    bodies.clear();
    bodyIndex.clear();
    triggerPairs.clear();
    accumulator = 0;
    fixedDeltaTime = 0.02f;
    maxSubSteps = 16;
    // Has to be set before CreateWorld, which passes it to the new world.
    gravity = {0, -9.81f, 0};
    autoSync = false;
    queriesHitTriggers = true;
    attachmentsDirty = false;
    CreateWorld();
    LayerMask::ResetNames();
  }

  float fixedDeltaTime = 0.02f;
  int maxSubSteps = 16;
  Vector3 gravity{0, -9.81f, 0};
  bool autoSync = false;
  bool queriesHitTriggers = true;

  void SetGravity(Vector3 value) {
    gravity = value;
    // Existing bodies are also caught by PushBody, which sees that gravity differs from their
    // gravitySeen.
    world->setGravity(ToBt(value));
  }

 private:
  // The parts are built in the order they need one another: the dispatcher takes the
  // configuration, and the world keeps raw pointers to all four.
  void CreateWorld() {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<SteppedWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    world->setGravity(ToBt(gravity));
  }

  void DestroyWorld() {
    if (world) {
      // The proxies own the Bullet objects, so the world must release them before it goes away;
      // the parts then follow in reverse order of creation.
      for (auto& body : bodies)
        if (body->rigid) world->removeRigidBody(body->rigid.get());
      for (auto& proxy : colliders) RemoveFromWorld(*proxy);
    }
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
  }

  // The proxy of the dynamic body a collider rides on, or null without a rigidbody, with an
  // unregistered one or with a kinematic one. The proxy may not have its Bullet body yet.
  BodyProxy* DynamicBodyOf(const ColliderProxy& proxy) {
    if (!proxy.attached) return nullptr;
    auto it = bodyIndex.find(proxy.attached);
    if (it == bodyIndex.end() || proxy.attached->isKinematic) return nullptr;
    return it->second;
  }

  Rigidbody* FindAttachment(const Collider& collider) {
    // Starts at the collider's own object and climbs, so the nearest registered body wins over one
    // further up.
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
      for (auto& component : t->GetGameObject().Components())
        if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && bodyIndex.count(body)) return body;
    return nullptr;
  }

  void UpdateAttachments() {
    // Only a new parent can change a collider's rigidbody, and every new parent moves the
    // hierarchy's generation.
    if (!attachmentsDirty && GameObject::HierarchyGeneration() == attachmentsGeneration) return;
    attachmentsGeneration = GameObject::HierarchyGeneration();
    if (!attachmentsDirty) {
      for (auto& proxy : colliders)
        if (proxy->parentSeen != proxy->transform->Parent()) {
          attachmentsDirty = true;
          break;
        }
      if (!attachmentsDirty) return;
    }
    // Cleared before the walk, which visits every collider and records its parent for the next
    // comparison.
    attachmentsDirty = false;
    for (auto& proxy : colliders) {
      proxy->parentSeen = proxy->transform->Parent();
      Rigidbody* body = FindAttachment(*proxy->collider);
      if (body == proxy->attached) continue;
      // Asked while attached still names the old body, whose compound must lose this shape. The
      // new body is flagged after the change.
      if (BodyProxy* old = DynamicBodyOf(*proxy)) old->needsRebuild = true;
      proxy->attached = body;
      if (BodyProxy* now = DynamicBodyOf(*proxy)) now->needsRebuild = true;
      RemoveFromWorld(*proxy);  // re-added with the new role by SyncCollider
    }
    // A kinematic body should have no Bullet body and a dynamic one should. When isKinematic was
    // switched the two disagree, and the body is flagged.
    for (auto& body : bodies)
      if (body->body->isKinematic != !body->rigid) body->needsRebuild = true;
  }

  // Chooses who blocks. A collider on a dynamic body serves queries only, since the body's
  // compound does the colliding; one without a body, or on a kinematic one, blocks bodies itself.
  int GroupFor(const ColliderProxy& proxy) {
    if (proxy.collider->isTrigger) return QueryGroup;
    if (proxy.attached && !proxy.attached->isKinematic) return QueryGroup;
    return SolidGroup;
  }

  // Takes the object out but keeps it and its shape, so SyncCollider can add it again. Does no
  // harm when the object is not in the world.
  void RemoveFromWorld(ColliderProxy& proxy) {
    if (proxy.inWorld && world) world->removeCollisionObject(proxy.object.get());
    proxy.inWorld = false;
    // Back to the inside-out default. The owner is checked so that another collider's box is never
    // overwritten.
    if (proxy.boxIndex < queryBoxes.size() && queryBoxes[proxy.boxIndex].proxy == &proxy)
      queryBoxes[proxy.boxIndex] = QueryBox{.proxy = &proxy};
  }

  /** The boxes of the colliders on the mask's layers, in registration order: worked out again
   *  after any collider came or went or any object changed its layer. */
  const std::vector<std::uint32_t>& BoxesOnLayers(int mask) {
    // Each mask keeps its own list. The reference returned points into layerBoxes, and a later
    // call with a new mask may move the entries, so use it at once.
    for (LayerBoxes& kept : layerBoxes)
      if (kept.mask == mask) {
        if (kept.boxes != boxesGeneration || kept.layers != GameObject::LayerGeneration()) FillLayerBoxes(kept);
        return kept.indices;
      }
    LayerBoxes fresh;
    fresh.mask = mask;
    layerBoxes.push_back(std::move(fresh));
    FillLayerBoxes(layerBoxes.back());
    return layerBoxes.back().indices;
  }

  void FillLayerBoxes(LayerBoxes& kept) {
    kept.indices.clear();
    // The position in colliders is also the position in queryBoxes. With layers 0, 9, 8, 9 and
    // mask 512 the list becomes 1, 3.
    for (std::size_t i = 0; i < colliders.size(); ++i)
      if (LayerInMask(*colliders[i]->collider, kept.mask)) kept.indices.push_back(static_cast<std::uint32_t>(i));
    kept.boxes = boxesGeneration;
    kept.layers = GameObject::LayerGeneration();
  }

  // Needs an object that is in the world and whose box Bullet has just updated; otherwise a
  // missing handle or an old box would be read.
  void StoreQueryBox(ColliderProxy& proxy) {
    const btBroadphaseProxy* handle = proxy.object->getBroadphaseHandle();
    QueryBox& box = queryBoxes[proxy.boxIndex];
    box.min = handle->m_aabbMin;
    box.max = handle->m_aabbMax;
  }

  /** Takes a collider's shapes out of its body's compound before they are freed. */
  void ReleaseFromBody(ColliderProxy& proxy) {
    BodyProxy* body = DynamicBodyOf(proxy);
    if (!body || !body->compound) return;
    // The compound holds either the shape or its hull, depending on what RebuildBody chose, so
    // both are tried; the one it does not hold is simply not found.
    if (proxy.shape) body->compound->removeChildShape(proxy.shape.get());
    if (proxy.hullShape) body->compound->removeChildShape(proxy.hullShape.get());
    body->needsRebuild = true;
  }

  // Replaces a collider's Bullet shape. Body and world let go of the old one first, because both
  // point to it. On return the collider is out of the world, and SyncCollider adds it again.
  void BuildShape(ColliderProxy& proxy, const Collider::Shape& description) {
    ReleaseFromBody(proxy);
    RemoveFromWorld(proxy);
    proxy.shape.reset();
    proxy.hullShape.reset();
    proxy.meshInterface.reset();
    proxy.vertices.clear();
    proxy.triangles.clear();
    proxy.shapeKey = description;
    using Kind = Collider::Shape::Kind;
    switch (description.kind) {
      case Kind::None: break;
      case Kind::Box: {
        // The size is the full edge length. The lower limit gives a flat box some thickness.
        btVector3 half = ToBt(glm::max(description.size * 0.5f, Vector3(1e-4f)));
        auto box = std::make_unique<btBoxShape>(half);
        // Bullet keeps the margin inside the box; thin boxes need a thinner one.
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()})));
        proxy.shape = std::move(box);
        break;
      }
      case Kind::Sphere: proxy.shape = std::make_unique<btSphereShape>(std::max(description.size.x, 1e-4f)); break;
      case Kind::Capsule: {
        float radius = std::max(description.size.x, 1e-4f);
        // The description's height includes both round ends, while Bullet wants the part between
        // them. Radius 0.5 and height 2 give 1; a height below twice the radius gives 0, which is
        // a sphere.
        float cylinder = std::max(0.0f, description.size.y - 2.0f * radius);
        // The axis number travels in size.z: 0 is X, 2 is Z, and everything else falls to Y.
        int axis = static_cast<int>(description.size.z);
        if (axis == 0)
          proxy.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 2)
          proxy.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
          proxy.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        break;
      }
      case Kind::Mesh:
      case Kind::ConvexMesh: {
        Vector3 scale = description.size;
        // The scale is multiplied into the vertices here, so a new scale means a new shape.
        for (Vector3 p : *description.positions) {
          Vector3 s = p * scale;
          proxy.vertices.insert(proxy.vertices.end(), {s.x, s.y, s.z});
        }
        auto hull = std::make_unique<btConvexHullShape>(proxy.vertices.data(),
                                                        static_cast<int>(description.positions->size()),
                                                        static_cast<int>(3 * sizeof(btScalar)));
        hull->setMargin(0.01f);
        if (description.kind == Kind::ConvexMesh) {
          proxy.shape = std::move(hull);
          break;
        }
        // Bullet's triangle mesh shape is meant for objects that do not move dynamically, so a
        // hull of the same vertices is kept beside it for RebuildBody.
        proxy.hullShape = std::move(hull);
        for (std::uint32_t index : *description.indices) proxy.triangles.push_back(static_cast<int>(index));
        // Describes the proxy's own arrays to Bullet without copying them. Each triangle is three
        // ints and each vertex three scalars, and the type given below requires btScalar to be
        // float.
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(proxy.triangles.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(proxy.triangles.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(description.positions->size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(proxy.vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        proxy.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
        proxy.meshInterface->addIndexedMesh(part, PHY_INTEGER);
        proxy.shape = std::make_unique<btBvhTriangleMeshShape>(proxy.meshInterface.get(), true);
        break;
      }
    }
  }

  static bool PoseUnchanged(const ColliderProxy& proxy) {
    // The two cheap comparisons come before the question to the transform.
    return proxy.poseKnown && proxy.poseCenter == proxy.collider->center &&
           !proxy.transform->ChangedSince(proxy.poseMark);
  }

  // Belongs right after the pose has been read from the transform; marking later could hide a
  // change that came in between.
  static void RememberPose(ColliderProxy& proxy) {
    proxy.poseMark = Transform::CurrentChangeMark();
    proxy.poseCenter = proxy.collider->center;
    proxy.poseKnown = true;
  }

  // Brings one collider's Bullet object up to date: rebuilds the shape if needed, then adds the
  // object to the world or moves it. New objects, changed roles and rebuilt shapes all pass
  // through the adding branch.
  void SyncCollider(ColliderProxy& proxy) {
    Collider& collider = *proxy.collider;
    Transform& t = *proxy.transform;
    const bool poseUnchanged = PoseUnchanged(proxy);
    const Vector3 scaleSeen = proxy.lossyScale;
    // The scale comes from the same transforms as the pose, so an unmoved collider keeps the
    // stored one.
    if (!poseUnchanged) proxy.lossyScale = t.LossyScale();
    // A shape is described again unless the collider knows it kept the one built last.
    if (!proxy.object || proxy.lossyScale != scaleSeen || !collider.KeepsShape(proxy.shapeKey)) {
      Collider::Shape description = collider.DescribeShape(proxy.lossyScale);
      // A fresh description may still equal the old one, for example after a change that cancels
      // out; the shape is then kept.
      if (!proxy.object || !(description == proxy.shapeKey)) {
        BuildShape(proxy, description);
        if (BodyProxy* body = DynamicBodyOf(proxy)) body->needsRebuild = true;
      }
    }
    // A collider without usable geometry stays out of the world; BuildShape has already removed it
    // if it was in.
    if (!proxy.shape) return;
    if (!proxy.object) {
      proxy.object = std::make_unique<btCollisionObject>();
      proxy.object->setUserIndex(ColliderTag);
      proxy.object->setUserPointer(&proxy);
    }
    int group = GroupFor(proxy);
    bool trigger = collider.isTrigger;
    // Bullet takes the group when an object is added, so a switched trigger flag or kinematic body
    // that changes the group means leaving and coming back.
    if (proxy.inWorld && group != proxy.group) RemoveFromWorld(proxy);
    // A rebuilt shape has already cleared inWorld, so this does not skip it even when the pose is
    // the same.
    if (proxy.inWorld && poseUnchanged) return;
    btTransform pose = ToBt(collider.WorldCenter(), t.Rotation());
    RememberPose(proxy);
    if (!proxy.inWorld) {
      // Enough to do here, because every shape change goes through BuildShape, which takes the
      // object out first.
      proxy.object->setCollisionShape(proxy.shape.get());
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      if (proxy.attached && proxy.attached->isKinematic) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
      // Triggers and colliders on dynamic bodies must report contacts without pushing anything.
      if (trigger || group == QueryGroup) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      proxy.object->setCollisionFlags(flags);
      proxy.object->setWorldTransform(pose);
      proxy.group = group;
      world->addCollisionObject(proxy.object.get(), group, group == SolidGroup ? BodyGroup : 0);
      proxy.inWorld = true;
      // Adding made Bullet work out the box, so it can be copied now.
      StoreQueryBox(proxy);
      return;
    }
    // The transform changed, but the world pose may not have; then the box needs no update.
    if (!SamePose(pose, proxy.object->getWorldTransform())) {
      proxy.object->setWorldTransform(pose);
      world->updateSingleAabb(proxy.object.get());
      StoreQueryBox(proxy);
    }
  }

  btTransform BodyPoseFor(const BodyProxy& proxy, Vector3 position, Quaternion rotation) const {
    // Bullet places a body at its centre of mass, the scene at the object's origin. An unturned
    // object at (10, 0, 0) with centre (0, 0.5, 0) has its body at (10, 0.5, 0). WritePose does
    // the reverse.
    return ToBt(position + rotation * proxy.centerOfMass, rotation);
  }

  // Ends the simulation of a body turned kinematic. The Bullet body goes before the compound it
  // points to, and the flag brings both back once it is dynamic again.
  void DropSimulation(BodyProxy& proxy) {
    if (!proxy.rigid) return;
    world->removeRigidBody(proxy.rigid.get());
    proxy.rigid.reset();
    proxy.compound.reset();
    proxy.needsRebuild = true;
  }

  // Builds the compound and Bullet body anew from the colliders' current shapes. Velocity and
  // sleep state come from the component, so a rebuild in mid-flight does not stop the body.
  void RebuildBody(BodyProxy& proxy) {
    proxy.needsRebuild = false;
    Rigidbody& body = *proxy.body;
    Vector3 velocity = body.velocity, angular = body.angularVelocity;
    if (proxy.rigid) {
      world->removeRigidBody(proxy.rigid.get());
      proxy.rigid.reset();
    }
    Transform& t = body.GetTransform();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    // Turns world poses into the object's frame. Scale plays no part, as it is already in the
    // shapes.
    btTransform objectInverse = ToBt(position, rotation).inverse();

    // The solid colliders riding on this body, in its object's frame.
    struct Child {
      btCollisionShape* shape;
      btTransform local;
    };
    std::vector<Child> children;
    for (auto& collider : colliders) {
      // Triggers do not add to the solid body, and a collider without a shape has nothing to add.
      if (collider->attached != &body || collider->collider->isTrigger || !collider->shape) continue;
      // A triangle mesh takes part as its convex hull; other colliders use their normal shape.
      btCollisionShape* shape = collider->hullShape ? collider->hullShape.get() : collider->shape.get();
      Transform& ct = collider->collider->GetTransform();
      children.push_back({shape, objectInverse * ToBt(collider->collider->WorldCenter(), ct.Rotation())});
    }
    // The centre of mass is the mean of the children's box centres.
    Vector3 centre{0, 0, 0};
    for (const Child& child : children) {
      btVector3 min, max;
      child.shape->getAabb(child.local, min, max);
      centre += FromBt((min + max) * 0.5f);
    }
    // Boxes centred at heights 0 and 1 give 0.5. Without children the centre stays at the object's
    // origin.
    if (!children.empty()) centre /= static_cast<float>(children.size());
    proxy.centerOfMass = centre;
    body.centerOfMassOffset = centre;
    proxy.compound = std::make_unique<btCompoundShape>();
    // Moves the children back by the centre, so that the compound's origin is the centre of mass.
    btTransform shift(btQuaternion::getIdentity(), ToBt(-centre));
    for (const Child& child : children) proxy.compound->addChildShape(shift * child.local, child.shape);

    // Bullet treats mass 0 as a static body, so a tiny mass keeps it dynamic.
    float mass = std::max(body.mass, 1e-6f);
    btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);  // a unit sphere when there is no shape
    if (!children.empty()) proxy.compound->calculateLocalInertia(mass, inertia);
    // There is no motion state, so poses are written to and read from the Bullet body directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, proxy.compound.get(), inertia);
    info.m_startWorldTransform = BodyPoseFor(proxy, position, rotation);
    proxy.rigid = std::make_unique<btRigidBody>(info);
    proxy.rigid->setUserIndex(BodyTag);
    proxy.rigid->setUserPointer(&proxy);
    proxy.rigid->setLinearVelocity(ToBt(velocity));
    proxy.rigid->setAngularVelocity(ToBt(angular));
    proxy.previous = proxy.current = info.m_startWorldTransform;
    // Recorded as already written, so the next SyncBody does not take the current pose for a
    // teleport.
    proxy.writtenPosition = position;
    proxy.writtenRotation = rotation;
    proxy.writtenMark = Transform::CurrentChangeMark();
    proxy.knownVelocity = velocity;
    proxy.knownAngularVelocity = angular;
    proxy.knownMass = body.mass;
    // The new Bullet body knows none of the component's settings, so the known values are set to
    // differ and the next PushBody sends them.
    proxy.knownDrag = proxy.knownAngularDrag = -1;
    proxy.knownConstraints = ~0u;
    proxy.knownGravity = !body.useGravity;  // forces the gravity setting below
    world->addRigidBody(proxy.rigid.get(), BodyGroup, SolidGroup | BodyGroup);
    // Without this a rebuild would wake a body that was at rest.
    if (body.sleeping) proxy.rigid->setActivationState(ISLAND_SLEEPING);
  }

  /** Hands what callers changed on a body to Bullet before a step. */
  void PushBody(BodyProxy& proxy) {
    Rigidbody& body = *proxy.body;
    btRigidBody& rigid = *proxy.rigid;
    // Settings are compared with what Bullet last received and sent only when they differ.
    if (body.mass != proxy.knownMass) {
      float mass = std::max(body.mass, 1e-6f);
      btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);
      if (proxy.compound->getNumChildShapes() > 0) proxy.compound->calculateLocalInertia(mass, inertia);
      rigid.setMassProps(mass, inertia);
      // The mass change sets the local inertia; this carries it over to the world frame at the
      // current rotation.
      rigid.updateInertiaTensor();
      proxy.knownMass = body.mass;
    }
    if (body.drag != proxy.knownDrag || body.angularDrag != proxy.knownAngularDrag) {
      rigid.setDamping(DampingFor(body.drag, fixedDeltaTime), DampingFor(body.angularDrag, fixedDeltaTime));
      proxy.knownDrag = body.drag;
      proxy.knownAngularDrag = body.angularDrag;
    }
    if (body.useGravity != proxy.knownGravity || proxy.gravitySeen != gravity) {
      rigid.setFlags(body.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
      // The flag stops the world from handing its gravity to this body, and the zero vector
      // removes what it was given earlier.
      rigid.setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
      proxy.knownGravity = body.useGravity;
      proxy.gravitySeen = gravity;
    }
    if (body.constraints != proxy.knownConstraints) {
      unsigned c = body.constraints;
      // A factor of 0 locks an axis and 1 leaves it free. Freezing X alone gives (0, 1, 1).
      rigid.setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
      rigid.setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
      proxy.knownConstraints = c;
    }
    // PullBody stores the same value in both fields, so a difference means a caller set a new
    // velocity. Otherwise Bullet's own value stands.
    if (body.velocity != proxy.knownVelocity) rigid.setLinearVelocity(ToBt(body.velocity));
    if (body.angularVelocity != proxy.knownAngularVelocity) rigid.setAngularVelocity(ToBt(body.angularVelocity));

    // Handled before the wake request, so a body asked to do both before one step ends up awake.
    if (body.sleepRequested) {
      rigid.setLinearVelocity(btVector3(0, 0, 0));
      rigid.setAngularVelocity(btVector3(0, 0, 0));
      rigid.setActivationState(ISLAND_SLEEPING);
      body.sleepRequested = false;
    }
    if (body.wakeRequested) {
      rigid.activate(true);
      body.wakeRequested = false;
    }
    rigid.applyCentralForce(ToBt(body.pendingForce));
    rigid.applyCentralImpulse(ToBt(body.pendingImpulse));
    rigid.applyTorque(ToBt(body.pendingTorque));
    rigid.applyTorqueImpulse(ToBt(body.pendingTorqueImpulse));
    // Mass-free turns: change the angular velocity directly, through the free axes only.
    btVector3 turn = ToBt(body.pendingAngularVelocityChange + body.pendingAngularAcceleration * fixedDeltaTime);
    // The angular factor is 0 on frozen axes, so a turn about them is lost.
    if (!turn.isZero()) rigid.setAngularVelocity(rigid.getAngularVelocity() + turn * rigid.getAngularFactor());
    // Emptied once handed over: when one Simulate call takes several steps, a force added before
    // it acts in the first step only.
    body.pendingForce = body.pendingImpulse = body.pendingTorque = body.pendingTorqueImpulse = Vectors::Zero;
    body.pendingAngularAcceleration = body.pendingAngularVelocityChange = Vectors::Zero;
  }

  /** Reads a body's state back after a step and moves its object. */
  void PullBody(BodyProxy& proxy) {
    Rigidbody& body = *proxy.body;
    btRigidBody& rigid = *proxy.rigid;
    // Shifted before the new pose is read, so the pair always spans the latest step for
    // interpolation.
    proxy.previous = proxy.current;
    proxy.current = rigid.getWorldTransform();
    // Component and known value are set together, so that PushBody can later tell a caller's
    // change from the simulation's.
    body.velocity = proxy.knownVelocity = FromBt(rigid.getLinearVelocity());
    body.angularVelocity = proxy.knownAngularVelocity = FromBt(rigid.getAngularVelocity());
    body.sleeping = rigid.getActivationState() == ISLAND_SLEEPING;
    WritePose(proxy, proxy.current);
  }

  void WritePose(BodyProxy& proxy, const btTransform& pose) {
    Quaternion rotation = glm::normalize(FromBt(pose.getRotation()));
    // Goes from the centre of mass back to the object's origin, undoing BodyPoseFor.
    Vector3 position = FromBt(pose.getOrigin()) - rotation * proxy.centerOfMass;
    Transform& t = proxy.body->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Read back what the transform holds, so a parent's rounding does not look like a teleport.
    proxy.writtenPosition = t.Position();
    proxy.writtenRotation = t.Rotation();
    // Taken after both writes, so SyncBody does not see them as a change from outside.
    proxy.writtenMark = Transform::CurrentChangeMark();
  }

  /** Parents first, so a body below another body is written after it and keeps its own pose. */
  const std::vector<BodyProxy*>& SimulatedBodiesParentsFirst() {
    std::vector<std::pair<int, BodyProxy*>>& order = bodyOrderScratch;
    order.clear();
    for (auto& proxy : bodies) {
      // Kinematic bodies have no Bullet body and are left out.
      if (!proxy->rigid) continue;
      int depth = 0;
      // Counts the ancestors, so a root has depth 0 and a body below it at least 1.
      for (const Transform* t = proxy->body->GetTransform().Parent(); t; t = t->Parent()) ++depth;
      order.emplace_back(depth, proxy.get());
    }
    // Stable, so bodies of equal depth keep their registration order.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    bodiesInOrder.clear();
    for (auto& [depth, proxy] : order) bodiesInOrder.push_back(proxy);
    return bodiesInOrder;
  }

  // Shows interpolated bodies between their last two steps: x going from 0 to 0.2 with alpha 0.5
  // appears at 0.1. Step puts the real pose back before simulating on.
  void ShowInterpolatedPoses(float alpha) {
    for (BodyProxy* proxy : SimulatedBodiesParentsFirst()) {
      if (proxy->body->interpolation != RigidbodyInterpolation::Interpolate) continue;
      btTransform pose;
      pose.setOrigin(proxy->previous.getOrigin().lerp(proxy->current.getOrigin(), alpha));
      pose.setRotation(proxy->previous.getRotation().slerp(proxy->current.getRotation(), alpha));
      // Goes through WritePose so that the shown pose is recorded and not mistaken for a teleport.
      WritePose(*proxy, pose);
    }
  }

  void Step() {
    // Runs before any pose is written below, so an object moved by a caller is noticed and not
    // overwritten.
    Sync();
    for (BodyProxy* proxy : SimulatedBodiesParentsFirst()) {
        // An interpolated body shows an in-between pose; simulate on from the stepped one.
        if (proxy->body->interpolation == RigidbodyInterpolation::Interpolate) WritePose(*proxy, proxy->current);
        PushBody(*proxy);
    }
    // Zero substeps tells Bullet to advance once by exactly this time; the cutting into steps has
    // already been done in Simulate.
    world->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    for (BodyProxy* proxy : SimulatedBodiesParentsFirst()) PullBody(*proxy);
    // The colliders riding on bodies follow the poses just written.
    for (auto& proxy : colliders)
      if (DynamicBodyOf(*proxy)) SyncCollider(*proxy);
    // Comes last because it tests the colliders' own objects, which have just caught up with their
    // bodies.
    UpdateTriggers();
  }

  // ---------------------------------------------------------------- triggers
  struct TriggerEvent {
    bool enter;
    // Serials, not pointers, since a handler may remove a collider while events are still waiting.
    // The smaller one is a.
    std::uint64_t a, b;
  };

  struct TriggerCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const ColliderProxy* trigger;
    std::vector<ColliderProxy*>* found;
    TriggerCallback(const ColliderProxy& t, std::vector<ColliderProxy*>* out)
        : self(t.object.get()), trigger(&t), found(out) {}
    // Pairs a trigger never hears about are turned away before Bullet tests their shapes.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Skips the trigger itself, and by the tag also the simulated bodies, whose user pointer is
      // not a ColliderProxy.
      if (object == self || object->getUserIndex() != ColliderTag) return false;
      return TriggerHearsPair(*trigger, *static_cast<const ColliderProxy*>(object->getUserPointer()));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      if (point.getDistance() > 0) return 0;
      const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
      auto* proxy = static_cast<ColliderProxy*>(other->getUserPointer());
      // Several contact points with one collider count as one touch.
      if (std::find(found->begin(), found->end(), proxy) == found->end()) found->push_back(proxy);
      return 0;
    }
  };

  /** A trigger only hears about pairs where one side has a rigidbody, and not about colliders
   *  riding on its own body. */
  static bool TriggerHearsPair(const ColliderProxy& trigger, const ColliderProxy& other) {
    if (!trigger.attached && !other.attached) return false;
    // Without a body on the trigger, the line above has made sure that the other side has one.
    return !trigger.attached || trigger.attached != other.attached;
  }

  // Finds the pairs touching after this step, compares them with those of the step before and
  // sends an enter for each new pair and an exit for each one gone.
  void UpdateTriggers() {
    // The pairs touching now, sorted; the enters and exits come in that order, enters first.
    std::vector<SerialPair>& now = triggerScratch;
    now.clear();
    for (auto& proxy : colliders) {
      if (!proxy->inWorld || !proxy->collider->isTrigger) continue;
      touchingScratch.clear();
      TriggerCallback callback(*proxy, &touchingScratch);
      world->contactTest(proxy->object.get(), callback);
      // The smaller serial goes first, so 7 touching 3 is stored as (3, 7). Two triggers that find
      // each other produce the same pair twice, and the unique pass keeps one.
      for (ColliderProxy* other : touchingScratch) now.push_back(std::minmax(proxy->serial, other->serial));
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    triggerEvents.clear();
    // Both lists are sorted, as the binary searches need. From {(1,4), (2,5)} to {(2,5), (3,5)}
    // gives an enter for (3,5) and an exit for (1,4).
    for (const SerialPair& pair : now)
      if (!std::binary_search(triggerPairs.begin(), triggerPairs.end(), pair))
        triggerEvents.push_back({true, pair.first, pair.second});
    for (const SerialPair& pair : triggerPairs)
      if (!std::binary_search(now.begin(), now.end(), pair)) triggerEvents.push_back({false, pair.first, pair.second});
    // Done before any handler runs, so a collider unregistered by a handler is erased from the
    // up-to-date list.
    std::swap(triggerPairs, now);
    if (triggerEvents.empty()) return;
    // Handlers may start another step's work (a new collider); dispatch from a copy.
    const std::vector<TriggerEvent> events = triggerEvents;
    for (const TriggerEvent& event : events) Dispatch(event);
  }

  // Null once the collider is gone. Serials are not handed out twice, so a newly registered one
  // cannot be mistaken for it.
  ColliderProxy* BySerial(std::uint64_t serial) {
    for (auto& proxy : colliders)
      if (proxy->serial == serial) return proxy.get();
    return nullptr;
  }

  void Dispatch(const TriggerEvent& event) {
    // Handlers may remove colliders; look both up again before each message.
    auto send = [&](std::uint64_t to, std::uint64_t from) {
      ColliderProxy* receiver = BySerial(to);
      ColliderProxy* sender = BySerial(from);
      if (!receiver || !sender) return;
      Collider* other = sender->collider;
      // The message goes to the collider's own object and also to its rigidbody's when that is a
      // different one, which lets a script on the root hear about its child colliders.
      std::vector<GameObject*> targets{&receiver->collider->GetGameObject()};
      if (receiver->attached && &receiver->attached->GetGameObject() != targets[0])
        targets.push_back(&receiver->attached->GetGameObject());
      for (GameObject* target : targets) {
        // The list is copied first because a handler may add or remove components while the loop
        // runs.
        std::vector<Component*> snapshot;
        for (auto& component : target->Components()) snapshot.push_back(component.get());
        for (Component* component : snapshot) {
          // Once the sender has been removed, the collider passed to the handlers would be gone
          // too, so the rest of the messages are dropped.
          if (!BySerial(from)) return;
          bool alive = std::any_of(target->Components().begin(), target->Components().end(),
                                   [&](auto& c) { return c.get() == component; });
          auto* handler = dynamic_cast<ITriggerHandler*>(component);
          if (!alive || !handler || !component->IsActiveAndEnabled()) continue;
          if (event.enter)
            Guarded("OnTriggerEnter", [&] { handler->OnTriggerEnter(*other); });
          else
            Guarded("OnTriggerExit", [&] { handler->OnTriggerExit(*other); });
        }
      }
    };
    // Both sides are told, each about the other, so the collider that entered hears of the trigger
    // too. The second call looks both up anew.
    send(event.a, event.b);
    send(event.b, event.a);
  }

  // The world holds raw pointers to the four parts before it, which must outlive it; DestroyWorld
  // sees to that order.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  std::vector<std::unique_ptr<ColliderProxy>> colliders;  // registration order, for stable results
  // Leads from component to proxy and owns nothing; entries must go when the proxy goes.
  std::unordered_map<Collider*, ColliderProxy*> colliderIndex;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::unordered_map<Rigidbody*, BodyProxy*> bodyIndex;
  using SerialPair = std::pair<std::uint64_t, std::uint64_t>;
  std::vector<SerialPair> triggerPairs;  // touching trigger pairs by serial, sorted
  // Swapped with triggerPairs at each step, so both buffers keep their memory.
  std::vector<SerialPair> triggerScratch;
  std::vector<ColliderProxy*> touchingScratch;
  std::vector<TriggerEvent> triggerEvents;
  std::vector<ColliderProxy*> overlapScratch;
  std::vector<std::pair<int, BodyProxy*>> bodyOrderScratch;
  std::vector<BodyProxy*> bodiesInOrder;  // SimulatedBodiesParentsFirst(), until it is asked again
  std::vector<QueryBox> queryBoxes;  // one per collider, same order as colliders
  std::uint64_t boxesGeneration = 0;   // moves when a collider comes or goes
  std::vector<LayerBoxes> layerBoxes;  // one per layer mask rays were cast with
  // Shared by colliders and bodies. Reset leaves it running, so old serials do not come back.
  std::uint64_t nextSerial = 0;
  // Time handed to Simulate but not yet stepped.
  float accumulator = 0;
  bool attachmentsDirty = false;
  std::uint64_t attachmentsGeneration = 0;
  bool structureDirty = true;     // colliders or bodies came or went since the last query's sync
  std::uint64_t movedMark = 0;    // the transforms' change mark at the last query's sync
};

// ------------------------------------------------------------------ component hooks
namespace physics_internal {
// These forwards are how components reach the world, which is private to this source file. The
// first call creates it.
void RegisterCollider(Collider& collider) { PhysicsWorld::Get().RegisterCollider(collider); }
void UnregisterCollider(Collider& collider) { PhysicsWorld::Get().UnregisterCollider(collider); }
void RegisterBody(Rigidbody& body) { PhysicsWorld::Get().RegisterBody(body); }
void UnregisterBody(Rigidbody& body) { PhysicsWorld::Get().UnregisterBody(body); }
void SyncBody(Rigidbody& body) { PhysicsWorld::Get().SyncBody(body); }
Rigidbody* AttachedRigidbody(const Collider& collider) { return PhysicsWorld::Get().AttachedRigidbody(collider); }
bool ColliderBounds(const Collider& collider, Bounds& bounds) { return PhysicsWorld::Get().Bounds(collider, bounds); }
}  // namespace physics_internal

// ------------------------------------------------------------------ Physics
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  // hit is written only when something was found, so callers must check the result before reading
  // it.
  return w.Ray(origin, direction, maxDistance, w.MakeFilter(layerMask, triggers), false, &hit, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  return w.Ray(origin, direction, maxDistance, w.MakeFilter(layerMask, triggers), false, nullptr, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  std::vector<RaycastHit> hits;
  // The result needs no check: without hits, or with a direction of zero length, the list is
  // simply empty.
  w.Ray(origin, direction, maxDistance, w.MakeFilter(layerMask, triggers), true, nullptr, &hits);
  return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  return w.Sweep(origin, radius, direction, maxDistance, w.MakeFilter(layerMask, triggers), hit);
}

namespace {
// Fills as many slots as there are and returns the number written, not the number found: 5 found
// with 3 slots gives 3, the earliest registered ones.
int CopyResults(const std::vector<PhysicsWorld::ColliderProxy*>& found, std::span<Collider*> results) {
  std::size_t n = std::min(found.size(), results.size());
  for (std::size_t i = 0; i < n; ++i) results[i] = found[i]->collider;
  return static_cast<int>(n);
}
// Makes a copy the caller can keep, since found refers to a buffer that the next overlap reuses.
std::vector<Collider*> ToColliders(const std::vector<PhysicsWorld::ColliderProxy*>& found) {
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (auto* proxy : found) out.push_back(proxy->collider);
  return out;
}
}  // namespace

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  // Signs are dropped and each half size gets a minimum: (-1, 2, 0) is tested as (1, 2, 0.0001).
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
  box.setMargin(0);
  return CopyResults(w.Overlap(box, ToBt(center, orientation), w.MakeFilter(layerMask, triggers)), results);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  // A zero or negative radius becomes a tiny sphere, which in effect tests a point.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return CopyResults(w.Overlap(sphere, ToBt(position, IdentityRotation), w.MakeFilter(layerMask, triggers)), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
  box.setMargin(0);
  return ToColliders(w.Overlap(box, ToBt(center, orientation), w.MakeFilter(layerMask, triggers)));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  auto& w = PhysicsWorld::Get();
  btSphereShape sphere(std::max(radius, 1e-4f));
  return ToColliders(w.Overlap(sphere, ToBt(position, IdentityRotation), w.MakeFilter(layerMask, triggers)));
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  // One slot is enough to answer yes or no, though the world still gathers all matches first.
  Collider* one[1];
  return OverlapSphereNonAlloc(position, radius, one, layerMask, triggers) > 0;
}

void Physics::Simulate(float dt) { PhysicsWorld::Get().Simulate(dt); }
// The full sync: it also picks up plain collider fields that a query's own sync leaves for later.
void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }
bool Physics::AutoSyncTransforms() { return PhysicsWorld::Get().autoSync; }
void Physics::SetAutoSyncTransforms(bool value) { PhysicsWorld::Get().autoSync = value; }
float Physics::FixedDeltaTime() { return PhysicsWorld::Get().fixedDeltaTime; }

void Physics::SetFixedDeltaTime(float seconds) {
  // The negated test refuses NaN as well. Simulate divides by this value, so it must never be
  // zero.
  if (!(seconds > 0)) throw std::invalid_argument(fmt::format("fixed time step must be positive, got {0}", seconds));
  PhysicsWorld::Get().fixedDeltaTime = seconds;
}

int Physics::MaxSubSteps() { return PhysicsWorld::Get().maxSubSteps; }

void Physics::SetMaxSubSteps(int steps) {
  // With zero steps Simulate would throw away all the time it is given.
  if (steps < 1) throw std::invalid_argument(fmt::format("at least one physics step per frame, got {0}", steps));
  PhysicsWorld::Get().maxSubSteps = steps;
}

Vector3 Physics::Gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(Vector3 value) { PhysicsWorld::Get().SetGravity(value); }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }
void Physics::Reset() { PhysicsWorld::Get().Reset(); }

}  // namespace engine
