/*
 * Steps particle systems with a hand-driven clock and checks emission counts, lifetimes, seeded
 * spread and simulation space. MakeSystem returns a stopped, empty system with a fixed seed; a
 * test then sets its fields and either plays it through Frames or calls Emit and Simulate
 * directly. Time and the World are global, so the fixture resets both to keep tests independent.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace {
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override {
    World::Get().Clear();
    Time::Reset();
  }
  ParticleSystem& MakeSystem(GameObject* parent = nullptr) {
    auto* object = GameObject::Create("fx", parent ? &parent->GetTransform() : nullptr);
    auto& ps = object->AddComponent<ParticleSystem>();
    // Stopped and emptied before seeding, so the counts in a test include only what it emits
    // itself.
    ps.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    ps.SetRandomSeed(7);
    return ps;
  }
  static void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, because the update that follows works with the new frame's time.
      Time::Advance(dt);
      World::Get().LateUpdateBehaviours();
    }
  }
};
}  // namespace

TEST_F(ParticleTest, RateAndBurstsEmitTheRightCountAndParticlesDieOnTime) {
  ParticleSystem& ps = MakeSystem();
  ps.duration = 1;
  ps.looping = false;
  ps.rateOverTime = 16;
  ps.startLifetime = 0.5f;
  ps.bursts = {{0.25f, 5}};
  ps.Play();
  // A sixteenth is exact in binary, so eight frames add up to exactly 0.5 s and a rate of 16
  // yields one particle per frame without rounding drift.
  const float frame = 1.0f / 16;
  Frames(8, frame);  // 0.5 s: 8 from the rate plus the burst, none old enough to die
  EXPECT_EQ(ps.ParticleCount(), 13);
  for (const Particle& p : ps.Particles()) EXPECT_GT(p.remainingLifetime, 0);
  Frames(8, frame);  // 1.0 s: emission ends and the first half second of particles has died
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_TRUE(ps.IsPlaying());  // still alive
  // The 13 earlier particles are gone, including the burst of 0.25 s, which expired at 0.75 s. The
  // 8 left were emitted in the second half second.
  EXPECT_EQ(ps.ParticleCount(), 8);
  Frames(8, frame);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, LoopingRefiresBurstsAndRespectsTheCap) {
  ParticleSystem& ps = MakeSystem();
  ps.duration = 0.5f;
  ps.rateOverTime = 0;
  ps.startLifetime = 10;
  // The burst fires at the start of each 0.5 s cycle: 3 at once and 3 more as the second cycle
  // begins make 6. The third would make 9, but the cap holds it at 7. With a lifetime of 10 s none
  // die meanwhile.
  ps.bursts = {{0, 3}};
  ps.maxParticles = 7;
  ps.Play();
  Frames(5, 0.1f);  // cycle 1 and the start of cycle 2
  EXPECT_EQ(ps.ParticleCount(), 6);
  Frames(5, 0.1f);
  EXPECT_EQ(ps.ParticleCount(), 7);  // capped
  ps.Stop();
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_EQ(ps.ParticleCount(), 7);  // stopping leaves live particles to play out
  ps.Clear();
  EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleTest, SeededSpreadRepeatsAndStaysInTheCone) {
  auto run = [this] {
    ParticleSystem& ps = MakeSystem();
    ps.shapeAngle = 30;
    ps.shapeRadius = 0;
    ps.startSpeed = MinMaxFloat(2, 4);
    ps.Emit(50);
    // Copied before the object is destroyed, since the list belongs to the system.
    auto copy = ps.Particles();
    GameObject::Destroy(&ps.GetGameObject());
    return copy;
  };
  auto a = run();
  auto b = run();
  ASSERT_EQ(a.size(), 50u);
  // A velocity's z divided by its speed is the cosine of its angle from +z. Cosine falls as the
  // angle grows, so staying within 30 degrees means staying above about 0.866.
  float cosLimit = std::cos(glm::radians(30.0f)) - 1e-4f;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    float speed = glm::length(a[i].velocity);
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 4 + 1e-4f);
    EXPECT_GE(a[i].velocity.z / speed, cosLimit);
  }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAndChildrenFollowPlay) {
  auto* root = GameObject::Create("root");
  ParticleSystem& parent = MakeSystem(root);
  ParticleSystem& child = MakeSystem(&parent.GetGameObject());
  parent.simulationSpace = ParticleSimulationSpace::World;
  // With no speed and no radius the particle starts at the emitter and stays put, so its position
  // shows only whether it followed the move from 5 to 9.
  parent.startSpeed = 0;
  parent.shapeRadius = 0;
  parent.GetTransform().SetPosition({5, 0, 0});
  parent.Emit(1);
  parent.GetTransform().SetPosition({9, 0, 0});
  parent.Simulate(0.1f);
  EXPECT_EQ(parent.Particles()[0].position, Vector3(5, 0, 0));

  // Passing false starts this system alone; by default Play and Stop reach the child systems too.
  parent.Play(false);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  EXPECT_TRUE(child.IsPlaying());
  parent.Stop();
  EXPECT_FALSE(child.IsEmitting());
}
