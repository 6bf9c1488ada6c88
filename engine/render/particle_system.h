#pragma once
// Particles simulated on the CPU in LateUpdate; the renderer draws Particles() as camera-facing
// quads. Spread (shape positions and directions, random ranges) comes from engine::Random, the
// global stream unless the system was given its own seed, so a seeded run repeats exactly.
// Time is the scaled frame time, or the unscaled one with useUnscaledTime.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/** A value that is either constant (min == max) or drawn uniformly between two constants. */
struct MinMaxFloat {
  float min = 0;
  float max = 0;
  MinMaxFloat() = default;
  MinMaxFloat(float constant) : min(constant), max(constant) {}  // NOLINT: a plain number reads as a constant
  MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
  float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }
};

enum class ParticleSystemShape { Cone, Sphere, Box };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  /** Seconds into each cycle of duration. */
  float time = 0;
  int count = 0;
};

struct Particle {
  /** In the system's local space or world space, per simulationSpace. */
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  Color color = Colors::White;
  float size = 1;
  float remainingLifetime = 0;
  float startLifetime = 0;
  /** 0 when born, 1 when it dies. */
  float NormalizedAge() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

class ParticleSystem : public Behaviour {
 public:
  // Main module
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  MinMaxFloat startLifetime = 5;
  MinMaxFloat startSpeed = 5;
  MinMaxFloat startSize = 1;
  Color startColor = Colors::White;
  /** Multiplies the world gravity (0, -9.81, 0). */
  float gravityModifier = 0;
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;

  // Emission
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  // Shape: a cone opens along local +z from a disc of radius; a sphere emits outwards from inside
  // a ball of radius; a box emits along +z from inside boxSize.
  ParticleSystemShape shape = ParticleSystemShape::Cone;
  float shapeAngle = 25;
  float shapeRadius = 1;
  Vector3 boxSize{1, 1, 1};

  // Renderer
  std::shared_ptr<Material> material;
  int sortingOrder = 0;

  static constexpr Vector3 Gravity{0, -9.81f, 0};

  /** Starts (or restarts after Stop) emitting; a running system keeps running. */
  void Play(bool withChildren = true);
  /** Stops emitting; live particles play out unless the behaviour clears them. */
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /** Removes every live particle. */
  void Clear(bool withChildren = true);
  /** Emits count particles now, whether playing or not (capped at maxParticles). */
  void Emit(int count);
  /** Advances the system by seconds as LateUpdate does each frame. */
  void Simulate(float seconds);

  /** True from Play until it was stopped, or, not looping, until its last particle died. */
  bool IsPlaying() const { return playing; }
  bool IsEmitting() const { return emitting; }
  /** True while it emits or has live particles. */
  bool IsAlive() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  const std::vector<Particle>& Particles() const { return particles; }
  /** Seconds into the current cycle. */
  float PlaybackTime() const { return cycleTime; }

  /** Gives the system its own random stream (tests, reproducible effects). */
  void SetRandomSeed(std::uint32_t seed) { ownRandom.emplace(seed); }

  void LateUpdate() override;

 protected:
  void OnEnable() override;

 private:
  template <typename Fn>
  void ForEachInHierarchy(bool withChildren, Fn fn);
  Random& Rng() { return ownRandom ? *ownRandom : Random::Global(); }
  void EmitOne();
  void RunEmission(float seconds);

  std::vector<Particle> particles;
  std::vector<bool> burstFired;
  std::optional<Random> ownRandom;
  float cycleTime = 0;
  float emitCarry = 0;
  bool playing = false;
  bool emitting = false;
};

}  // namespace engine
