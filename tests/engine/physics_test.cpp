/*
 * Exercises the physics world through the scene: colliders and bodies are components on game
 * objects, and the tests move transforms, change settings, then query or simulate. Queries must
 * reflect changes to pose, layer, shape and enabled state, while simulation runs in fixed steps
 * and writes the resulting poses back to the transforms. Trigger callbacks are counted by a small
 * logging component, so a missing or a doubled notice shows up as a wrong number. The numbers are
 * chosen so that every hit point, distance and overlap can be checked by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {
constexpr int kRoadLayer = 9;
// Queries take a mask with one bit per layer, so layer 9 is 512; passing the layer number itself
// would select other layers.
constexpr int kRoadMask = 1 << kRoadLayer;

class PhysicsTest : public ::testing::Test {
 protected:
  // With automatic syncing, a query picks up transform changes made since the last one without an
  // explicit SyncTransforms call.
  void SetUp() override { Physics::SetAutoSyncTransforms(true); }
  // Tests here change gravity and the trigger setting for queries, which belong to Physics and not
  // to any object, so clearing the world alone would not restore them.
  void TearDown() override {
    World::Get().Clear();
    Physics::Reset();
  }

  // The size is the full extent, not half of it: a box of height 1 at y = 0 has its top at 0.5.
  // Without a Rigidbody the collider is static.
  static BoxCollider& Box(const char* name, Vector3 position, Vector3 size, int layer = 0, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    auto& box = object->AddComponent<BoxCollider>(size);
    box.isTrigger = trigger;
    return box;
  }
};

// Counts notices and remembers the other collider of the latest one. It has to sit on the object
// that receives the callbacks, next to the collider or the body.
struct TriggerLog : Component, ITriggerHandler {
  int enters = 0, exits = 0;
  Collider* lastOther = nullptr;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    lastOther = &other;
  }
  void OnTriggerExit(Collider& other) override {
    ++exits;
    lastOther = &other;
  }
};
}  // namespace

TEST_F(PhysicsTest, RaycastHonoursLayerMaskAndTriggerSetting) {
  BoxCollider& road = Box("road", {0, 0, 0}, {10, 1, 10}, kRoadLayer);
  // The gate hangs at y = 5, so a ray from above meets it before the road; on layer 8 it is
  // outside the road mask.
  BoxCollider& gate = Box("gate", {0, 5, 0}, {10, 1, 10}, 8, true);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, 100, kRoadMask, hit));
  EXPECT_EQ(hit.collider, &road);
  EXPECT_EQ(hit.transform, &road.GetTransform());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);
  // From y = 50 down to the road's top at 0.5. This is also why the ray of length 40 below falls
  // short.
  EXPECT_NEAR(hit.distance, 49.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

  EXPECT_FALSE(Physics::Raycast({1, 50, 2}, Vectors::Down, 100, 1 << 10, hit)) << "other layers only";
  EXPECT_FALSE(Physics::Raycast({1, 50, 2}, Vectors::Down, 40, kRoadMask, hit)) << "too short";
  // The road reaches only 5 to each side of its centre.
  EXPECT_FALSE(Physics::Raycast({20, 50, 2}, Vectors::Down, 100, kRoadMask, hit)) << "beside the box";

  // The trigger above the road is hit or skipped as asked.
  ASSERT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, &gate);
  ASSERT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, &road);
  // This sets the default for queries that do not say how to treat triggers, like the one on the
  // next line.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, hit, 100, Physics::AllLayers));
  EXPECT_EQ(hit.collider, &road);

  std::vector<RaycastHit> all =
      Physics::RaycastAll({1, 50, 2}, Vectors::Down, 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
  // Both are returned, nearest first: the gate's top is 44.5 away and the road's 49.5.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, &gate);
  EXPECT_EQ(all[1].collider, &road);

  // A layer change and a move are seen by the next query.
  road.GetTransform().SetPosition({0, -10, 0});
  ASSERT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, 100, kRoadMask, hit));
  // The centre went to -10, which puts the top at -9.5.
  EXPECT_NEAR(hit.point.y, -9.5f, 1e-3f);
  road.GetGameObject().SetLayer(0);
  EXPECT_FALSE(Physics::Raycast({1, 50, 2}, Vectors::Down, 100, kRoadMask, hit));

  // A collider moved aside is found where it went and no longer where it was; a collider that
  // left the world is not found at all.
  road.GetGameObject().SetLayer(kRoadLayer);
  EXPECT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, 100, kRoadMask, hit)) << "back on the road layer";
  // The road now spans x from 35 to 45, so the ray at x = 1 misses and the one at 41 hits.
  road.GetTransform().SetPosition({40, 0, 0});
  EXPECT_FALSE(Physics::Raycast({1, 50, 2}, Vectors::Down, 100, kRoadMask, hit)) << "where it was";
  ASSERT_TRUE(Physics::Raycast({41, 50, 2}, Vectors::Down, 100, kRoadMask, hit)) << "where it went";
  EXPECT_EQ(hit.collider, &road);
  GameObject::Destroy(&road.GetGameObject());
  // Destroy marks the object; the flush completes its removal before the queries below.
  World::Get().FlushDestroyed();
  EXPECT_FALSE(Physics::Raycast({41, 50, 2}, Vectors::Down, 100, kRoadMask, hit)) << "gone";
  ASSERT_TRUE(Physics::Raycast({1, 50, 2}, Vectors::Down, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, &gate) << "the others stay";
}

TEST_F(PhysicsTest, RaycastOntoScaledMeshRoad) {
  // A 1 x 1 quad in the xz plane, scaled to 20 x 40 by its parent and tilted up by 10 degrees.
  GameObject* piece = GameObject::Create("piece");
  // The scale sits on the parent, so the collider must use the whole chain of transforms: the
  // surface reaches 10 to each side in x and 20 in z. That is why x = 9 hits and x = 11 misses.
  piece->GetTransform().SetLocalScale({20, 1, 40});
  GameObject* surface = GameObject::Create("surface", &piece->GetTransform());
  surface->SetLayer(kRoadLayer);
  auto& mesh = surface->AddComponent<MeshCollider>();
  mesh.SetTriangles({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {0, 1, 2, 0, 2, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({9, 10, 19}, Vectors::Down, 100, kRoadMask, hit));
  EXPECT_EQ(hit.collider, &mesh);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_FALSE(Physics::Raycast({11, 10, 0}, Vectors::Down, 100, kRoadMask, hit));

  piece->GetTransform().SetRotation(AngleAxis(-10, Vectors::Right));  // nose up
  ASSERT_TRUE(Physics::Raycast({0, 10, 10}, Vectors::Down, 100, kRoadMask, hit));
  // The slope rises along +z, so 10 units out it is 10 * tan(10 degrees), about 1.76, high, and
  // its normal leans back by sin(10 degrees), about 0.17.
  EXPECT_NEAR(hit.point.y, 10 * std::tan(glm::radians(10.0f)), 1e-2f);
  EXPECT_NEAR(hit.normal.z, -std::sin(glm::radians(10.0f)), 1e-3f);

  // One vertex but indices up to 2: an index outside the vertex list is refused.
  EXPECT_THROW(mesh.SetTriangles({{0, 0, 0}}, {0, 1, 2}), std::invalid_argument);
}

TEST_F(PhysicsTest, AMeshColliderStandingStillFollowsEveryChangeOfItsShape) {
  // Only the shape changes, through the mesh, new triangles, the convex setting or the scale; a
  // collider that did not move gets its new shape at the next full sync.
  auto quad = std::make_shared<Mesh>("quad");
  quad->SetPositions({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
  quad->SetIndices({0, 1, 2, 0, 2, 3});
  GameObject* piece = GameObject::Create("piece");
  piece->SetLayer(kRoadLayer);
  auto& collider = piece->AddComponent<MeshCollider>(quad);
  RaycastHit hit;
  // Returns the height of the surface at x, or -100 for a miss. The ray runs from 50 above to 50
  // below its point, so no real hit in this test can be mistaken for that mark.
  auto heightAt = [&](Vector3 x) {
    Physics::SyncTransforms();
    return Physics::Raycast(x + Vector3{0, 50, 0}, Vectors::Down, 100, kRoadMask, hit) ? hit.point.y : -100.0f;
  };
  EXPECT_NEAR(heightAt({0.5f, 0, 0.5f}), 0, 1e-3f);
  EXPECT_EQ(heightAt({3, 0, 0}), -100.0f);

  // The mesh is shared and edited directly, without a call on the collider, which has to notice
  // the change by itself.
  quad->SetPositions({{-1, 2, -1}, {-1, 2, 1}, {1, 2, 1}, {1, 2, -1}});
  EXPECT_NEAR(heightAt({0.5f, 0, 0.5f}), 2, 1e-3f) << "the mesh was edited";

  // The quad reached 1 to each side and now reaches 4, so x = 3, a miss before, is a hit.
  piece->GetTransform().SetLocalScale({4, 1, 4});
  EXPECT_NEAR(heightAt({3, 0, 0}), 2, 1e-3f) << "the object was scaled";

  // Replaces the mesh's shape with one triangle, still scaled by 4. It covers the half where z is
  // at least x: (-3, 1) lies inside and (3, -3) outside.
  collider.SetTriangles({{-1, 5, -1}, {-1, 5, 1}, {1, 5, 1}}, {0, 1, 2});
  EXPECT_NEAR(heightAt({-3, 0, 1}), 5, 1e-3f) << "new triangles";
  EXPECT_EQ(heightAt({3, 0, -3}), -100.0f);

  auto tall = std::make_shared<Mesh>("tall");
  // The second point, 8 high, belongs to no triangle. It has no effect on the plain mesh but forms
  // the tip of the convex hull.
  tall->SetPositions({{0, 0, 0}, {0, 8, 0}, {1, 0, 0}, {0, 0, 1}});
  // Wound the opposite way to the quad above, yet the ray from above must still hit it, so a mesh
  // is hit from either side.
  tall->SetIndices({0, 2, 3});
  collider.SetMesh(tall);
  EXPECT_NEAR(heightAt({0.4f, 0, 0.4f}), 0, 1e-3f) << "a new mesh, its one triangle";
  collider.convex = true;
  // The point is 0.1, 0.1 in the mesh's own units, where the hull is 8 * (1 - 0.2) = 6.4 high.
  EXPECT_GT(heightAt({0.4f, 0, 0.4f}), 2) << "convex: the hull of all four points";
}

TEST_F(PhysicsTest, OverlapBoxFindsTouchingCollidersOnMaskedLayers) {
  BoxCollider& car = Box("car", {0, 0, 0}, {2, 2, 4}, 11, true);
  BoxCollider& nearCar = Box("near", {3, 0, 0}, {2, 2, 2}, 11);
  Box("other layer", {0, 0, 0}, {1, 1, 1}, 5);
  auto& ball = GameObject::Create("ball")->AddComponent<SphereCollider>(0.5f);
  ball.GetGameObject().SetLayer(11);
  ball.GetTransform().SetPosition({0, 0, 3.2f});

  // The second argument is half the box's size. It reaches 1.5 in x and z, short of the neighbour
  // at 2 and the ball at 2.7. The car is a trigger and is still found, because triggers count by
  // default.
  std::vector<Collider*> found = Physics::OverlapBox({0, 0, 0}, {1.5f, 1, 1.5f}, IdentityRotation, 1 << 11);
  EXPECT_EQ(found, (std::vector<Collider*>{&car}));
  // Turned by 90 degrees the long box reaches the neighbour at x = 3 and the ball ends.
  found = Physics::OverlapBox({0, 0, 0}, {1, 1, 2.5f}, AngleAxis(90, Vectors::Up), 1 << 11);
  // The half length of 2.5 now lies along x and reaches the neighbour, whose near side is at 2;
  // along z the box reaches only 1.
  EXPECT_EQ(found, (std::vector<Collider*>{&car, &nearCar}));
  // At 2.8 the box just touches the ball, which begins at 2.7, and the car drops out because
  // triggers are ignored.
  found = Physics::OverlapBox({0, 0, 0}, {1, 1, 2.8f}, IdentityRotation, 1 << 11, QueryTriggerInteraction::Ignore);
  EXPECT_EQ(found, (std::vector<Collider*>{&ball}));

  Collider* one[1] = {nullptr};
  // Results go into the caller's array, whose length limits how many are written; the return value
  // is their number.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({3, 0, 0}, 0.5f, one, 1 << 11), 1);
  EXPECT_EQ(one[0], &nearCar);
  EXPECT_FALSE(Physics::CheckSphere({0, 10, 0}, 1, Physics::AllLayers));
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 3.2f}, 0.1f, Physics::AllLayers));
}

TEST_F(PhysicsTest, FallingBodyLandsAndWritesBackItsTransform) {
  // The ground's top is at y = 0, so a ball of radius 0.5 comes to rest with its centre at 0.5.
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* coin = GameObject::Create("coin");
  coin->GetTransform().SetPosition({1, 5, 2});
  coin->AddComponent<SphereCollider>(0.5f);
  auto& body = coin->AddComponent<Rigidbody>();

  // Steps are fixed: half a step does nothing, the carried remainder completes it.
  Physics::Simulate(0.01f);
  EXPECT_FLOAT_EQ(coin->GetTransform().Position().y, 5.0f);
  // Two halves of 0.01 make up one full step of 0.02, and only then does the body fall.
  Physics::Simulate(0.01f);
  EXPECT_LT(coin->GetTransform().Position().y, 5.0f);
  EXPECT_LT(body.velocity.y, 0.0f);

  // Three seconds, enough to fall 4.5 and come to rest.
  for (int i = 0; i < 150; ++i) Physics::Simulate(1.0f / 50.0f);
  Vector3 p = coin->GetTransform().Position();
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
  EXPECT_NEAR(p.x, 1.0f, 0.05f);
  EXPECT_NEAR(glm::length(body.velocity), 0.0f, 0.05f);

  // Queries see the body where it landed, and the body belongs to the hit.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 10, 2}, Vectors::Down, hit));
  EXPECT_EQ(hit.rigidbody, &body);

  // A kinematic body is not moved by gravity.
  body.isKinematic = true;
  // A kinematic body is placed through its transform, and the steps that follow must leave it
  // there.
  coin->GetTransform().SetPosition({1, 5, 2});
  for (int i = 0; i < 10; ++i) Physics::Simulate(0.02f);
  EXPECT_FLOAT_EQ(coin->GetTransform().Position().y, 5.0f);
}

TEST_F(PhysicsTest, ImpulsesAndExplosionsPushBodiesAway) {
  // Without gravity, every velocity below comes from the force just applied.
  Physics::SetGravity({0, 0, 0});
  GameObject* part = GameObject::Create("part");
  part->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  auto& body = part->AddComponent<Rigidbody>();
  body.mass = 2;
  // An impulse is divided by the mass: 4 / 2 = 2. VelocityChange further down ignores the mass, so
  // 3 stays 3.
  body.AddForce({4, 0, 0}, ForceMode::Impulse);
  // Forces are collected and take effect in the next step, so each AddForce needs a Simulate
  // before the velocity is read.
  Physics::Simulate(0.02f);
  EXPECT_NEAR(body.velocity.x, 2.0f, 1e-3f);
  body.velocity = {0, 0, 0};
  body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
  Physics::Simulate(0.02f);
  EXPECT_NEAR(body.velocity.z, 3.0f, 1e-3f);
  EXPECT_NEAR(body.velocity.x, 0.0f, 1e-3f);

  body.velocity = {0, 0, 0};
  // The blast sits 1 to the left of the body and well inside its radius of 5, so the push goes to
  // the right; the upwards modifier of 1 adds the lift.
  body.AddExplosionForce(10, part->GetTransform().Position() - Vector3{1, 0, 0}, 5, 1, ForceMode::Impulse);
  Physics::Simulate(0.02f);
  EXPECT_GT(body.velocity.x, 0.0f);
  EXPECT_GT(body.velocity.y, 0.0f) << "the upwards modifier lifts";
  Vector3 before = body.velocity;
  body.AddExplosionForce(10, part->GetTransform().Position() + Vector3{100, 0, 0}, 5, 0, ForceMode::Impulse);
  Physics::Simulate(0.02f);
  EXPECT_NEAR(glm::length(body.velocity - before), 0.0f, 1e-3f) << "out of range";

  // VelocityChange sets the spin directly, without the body's inertia entering into it.
  body.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  Physics::Simulate(0.02f);
  EXPECT_NEAR(body.angularVelocity.y, 5.0f, 1e-2f);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  Physics::Simulate(0.02f);
  // Putting a body to sleep discards the motion it still had, and a further step does not wake it.
  EXPECT_EQ(body.velocity, Vectors::Zero);
}

TEST_F(PhysicsTest, TriggerEnterAndExitOncePerPassage) {
  BoxCollider& finish = Box("finish", {0, 0, 10}, {10, 4, 0.5f}, 8, true);
  auto& finishLog = finish.GetGameObject().AddComponent<TriggerLog>();
  GameObject* car = GameObject::Create("car");
  auto& carBox = car->AddComponent<BoxCollider>(Vector3{2, 2, 4});
  carBox.isTrigger = true;
  auto& body = car->AddComponent<Rigidbody>();
  // Moved by its transform, like a scripted car; a kinematic body is enough for trigger notices.
  body.isKinematic = true;
  auto& carLog = car->AddComponent<TriggerLog>();
  // A static collider next to the static trigger never reports: neither side has a body.
  Box("wall", {4.5f, 0, 10}, {1, 1, 1});

  // The gate's near side is at z = 9.75 and the car reaches 2 ahead of its centre, so the overlap
  // begins at frame 16, with the car at z = 8. It ends at frame 25, when the car's rear at 10.5
  // has passed the far side at 10.25. Steps of 0.5 are too small to jump over it.
  for (int frame = 0; frame < 60; ++frame) {
    car->GetTransform().SetPosition({0, 0, frame * 0.5f});
    Physics::Simulate(0.02f);
    if (frame == 18) {  // the car's front reaches the line
      EXPECT_EQ(finishLog.enters, 1);
      EXPECT_EQ(carLog.enters, 1);
      EXPECT_EQ(carLog.lastOther, &finish);
      EXPECT_EQ(finishLog.lastOther, &carBox);
    }
  }
  // Still 1 at the end: neither the frames spent overlapping nor the wall standing inside the
  // trigger added a notice.
  EXPECT_EQ(finishLog.enters, 1);
  EXPECT_EQ(finishLog.exits, 1);
  EXPECT_EQ(carLog.enters, 1);
  EXPECT_EQ(carLog.exits, 1);
}

TEST_F(PhysicsTest, ATriggerHearsNeitherItsOwnBodyNorPairsWithoutABody) {
  GameObject* car = GameObject::Create("car");
  car->AddComponent<BoxCollider>(Vector3{2, 2, 4}).isTrigger = true;
  car->AddComponent<Rigidbody>().isKinematic = true;
  auto& carLog = car->AddComponent<TriggerLog>();
  GameObject* bumper = GameObject::Create("bumper", &car->GetTransform());
  // The child has no Rigidbody, so its collider belongs to the car's body. It overlaps the car's
  // trigger from the start, which must not be reported.
  bumper->AddComponent<BoxCollider>(Vector3{2, 1, 1}).center = {0, 0, 1.2f};  // the same body
  BoxCollider& pad = Box("pad", {10, 0, 0}, {2, 2, 2}, 0, true);
  auto& padLog = pad.GetGameObject().AddComponent<TriggerLog>();
  Box("wall", {10, 0, 1}, {1, 1, 1});  // inside the pad, neither has a body
  for (int frame = 0; frame < 5; ++frame) Physics::Simulate(0.02f);
  EXPECT_EQ(carLog.enters, 0);
  EXPECT_EQ(padLog.enters, 0);

  car->GetTransform().SetPosition({10, 0, 0});
  Physics::Simulate(0.02f);
  // Notices are counted per pair of colliders, not per object. The bumper has no log of its own;
  // its pair with the pad reaches the car's log through the body they share.
  EXPECT_EQ(padLog.enters, 2) << "the car's trigger and its bumper";
  EXPECT_EQ(carLog.enters, 3) << "the pad (through the trigger and through the bumper) and the wall";
}

TEST_F(PhysicsTest, CollidersLeaveTheWorldWhenDisabledDeactivatedOrDestroyed) {
  BoxCollider& box = Box("box", {0, 0, 0}, {1, 1, 1});
  auto hits = [] { return Physics::Raycast({0, 10, 0}, Vectors::Down, 20); };
  ASSERT_TRUE(hits());
  box.SetEnabled(false);
  EXPECT_FALSE(hits());
  box.SetEnabled(true);
  EXPECT_TRUE(hits());
  box.GetGameObject().SetActive(false);
  EXPECT_FALSE(hits());
  box.GetGameObject().SetActive(true);
  EXPECT_TRUE(hits());
  GameObject::Destroy(&box.GetGameObject());
  // A destroyed object is out of reach of queries at once, before the flush.
  EXPECT_FALSE(hits());
  World::Get().FlushDestroyed();
  EXPECT_FALSE(hits());

  // A body removed from a falling object leaves its collider behind as a plain static one.
  GameObject* part = GameObject::Create("part");
  part->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  auto& body = part->AddComponent<Rigidbody>();
  // Ten steps of free fall from y = 0; the earlier box is gone, so nothing is in the way.
  Physics::Simulate(0.2f);
  float y = part->GetTransform().Position().y;
  EXPECT_LT(y, 0.0f);
  part->RemoveComponent(&body);
  Physics::Simulate(0.2f);
  // Without its body the object no longer falls, and the collider stays at the height it had
  // reached.
  EXPECT_FLOAT_EQ(part->GetTransform().Position().y, y);
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vectors::Down, 20));
}

TEST(LayerMaskTest, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Road"), 9);
  // Road on layer 9 gives 512 and FinishLine on layer 8 gives 256; a name that is not known adds
  // nothing to the mask.
  EXPECT_EQ(LayerMask::GetMask({"Road", "FinishLine", "Nowhere"}), 768);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  LayerMask::SetLayerName(11, "Car");
  EXPECT_EQ(LayerMask::GetMask({"Car"}), 2048);
  EXPECT_EQ(LayerMask::LayerToName(11), "Car");
  // A name may belong to one layer only, and the next line shows that layers end at 31, the last
  // bit of a 32-bit mask.
  EXPECT_THROW(LayerMask::SetLayerName(12, "Road"), std::invalid_argument);
  EXPECT_THROW(LayerMask::SetLayerName(32, "Far"), std::invalid_argument);
  // Layer names are shared and this test has no fixture, so it must restore them itself.
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("Car"), -1);
}

TEST_F(PhysicsTest, QueriesSeeEveryMoveAlongAColliderHierarchy) {
  // Between two queries a collider's pose may change through any transform above it, through its
  // own centre, or through a new parent; each must reach the next query.
  GameObject* grandparent = GameObject::Create("grandparent");
  GameObject* parent = GameObject::Create("parent", &grandparent->GetTransform());
  GameObject* piece = GameObject::Create("piece", &parent->GetTransform());
  piece->SetLayer(kRoadLayer);
  auto& box = piece->AddComponent<BoxCollider>(Vector3{2, 1, 2});
  RaycastHit hit;
  // No explicit sync here: each query has to collect the pending changes on its own.
  auto hitAt = [&](Vector3 x) { return Physics::Raycast(x + Vector3{0, 50, 0}, Vectors::Down, 100, kRoadMask, hit); };
  ASSERT_TRUE(hitAt({0, 0, 0}));
  EXPECT_FALSE(hitAt({10, 0, 0}));

  grandparent->GetTransform().SetPosition({10, 0, 0});
  EXPECT_TRUE(hitAt({10, 0, 0})) << "the grandparent moved";
  EXPECT_FALSE(hitAt({0, 0, 0}));

  parent->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vectors::Up));
  // The quarter turn points the parent's z along the world's x, so a centre 5 ahead lands at 10 +
  // 5 = 15. The centre is a plain field, and no call announces its change.
  box.center = {0, 0, 5};  // along the parent's forward, now the world's right
  EXPECT_TRUE(hitAt({15, 0, 0})) << "the parent turned and the centre moved";
  EXPECT_FALSE(hitAt({10, 0, 0}));

  // Stretching the parent's z by 3 moves the centre from 5 to 15 away, and 10 + 15 = 25.
  parent->GetTransform().SetLocalScale({1, 1, 3});
  EXPECT_TRUE(hitAt({25, 0, 0})) << "the parent's scale carried the centre further";

  GameObject* elsewhere = GameObject::Create("elsewhere");
  elsewhere->GetTransform().SetPosition({0, 0, -40});
  // Passing false keeps the local pose, so the object moves with its new parent: -40 plus the
  // centre's 5 is -35, with the old turn and stretch gone.
  piece->GetTransform().SetParent(&elsewhere->GetTransform(), false);
  EXPECT_TRUE(hitAt({0, 0, -35})) << "a new parent, the local pose kept";
  EXPECT_FALSE(hitAt({25, 0, 0}));
}
