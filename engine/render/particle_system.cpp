/*
 * Runs the life of a particle system: starting and stopping, spawning from a shape, and stepping
 * once per frame. LateUpdate passes the frame time to Simulate, which ages and moves live
 * particles, then lets RunEmission work out how many are due and spawn them through Emit. Emitting
 * and playing are separate states, so a system that has finished emitting can still play out its
 * last particles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace engine {

template <typename Fn>
void ParticleSystem::ForEachInHierarchy(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  std::vector<ParticleSystem*> all;
  GetGameObject().GetComponentsInChildren(all, true);
  for (ParticleSystem* ps : all) fn(*ps);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachInHierarchy(withChildren, [](ParticleSystem& ps) {
    // Leaves a running system's cycle alone; otherwise the cycle restarts, but particles still
    // alive from before are kept.
    if (ps.emitting) return;
    ps.playing = true;
    ps.emitting = true;
    ps.cycleTime = 0;
    ps.emitCarry = 0;
    ps.burstFired.assign(ps.bursts.size(), false);
    ps.particles.reserve(static_cast<std::size_t>(std::max(ps.maxParticles, 0)));
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachInHierarchy(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing = false;
    ps.emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachInHierarchy(withChildren, [](ParticleSystem& ps) { ps.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap new particles are dropped, not queued for later.
  if (static_cast<int>(particles.size()) >= maxParticles) return;
  Random& rng = Rng();
  Vector3 position{0, 0, 0};
  Vector3 direction{0, 0, 1};
  switch (shape) {
    case ParticleSystemShape::Cone: {
      Vector2 disc = rng.InsideUnitCircle();
      position = Vector3(disc * shapeRadius, 0);
      // A particle at the rim leaves at the full cone angle, one at the centre straight ahead.
      float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
      direction = glm::normalize(Vector3(disc * spread, 1));
      break;
    }
    case ParticleSystemShape::Sphere: {
      position = rng.InsideUnitSphere() * shapeRadius;
      float len = glm::length(position);
      // Too close to the centre the offset gives no usable direction, so a random one is drawn.
      direction = len > 1e-6f ? position / len : rng.OnUnitSphere();
      break;
    }
    case ParticleSystemShape::Box:
      position = Vector3{rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)} * boxSize;
      break;
  }
  Particle p;
  p.startLifetime = std::max(startLifetime.Draw(rng), 0.0f);
  p.remainingLifetime = p.startLifetime;
  p.size = startSize.Draw(rng);
  p.color = startColor;
  p.velocity = direction * startSpeed.Draw(rng);
  p.position = position;
  // World particles are placed through the transform once, at birth, so they don't follow the
  // object afterwards.
  if (simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(p.velocity);
  }
  if (p.remainingLifetime > 0) particles.push_back(p);
}

void ParticleSystem::RunEmission(float seconds) {
  float remaining = seconds;
  // Each pass covers at most the rest of one cycle. With duration 5 and cycleTime 4.9, a 0.3 s
  // step runs 0.1 s, wraps, then runs 0.2 s of the next cycle.
  while (emitting) {
    // Emit up to the end of the cycle first, so bursts of the next cycle fire after the wrap.
    float step = std::max(std::min(remaining, duration - cycleTime), 0.0f);
    emitCarry += rateOverTime * step;
    // The small allowance keeps float drift from dropping a particle that is due exactly now.
    int due = static_cast<int>(emitCarry + 1e-4f);
    // The fraction carries over: at rate 10 a 0.25 s step adds 2.5, so two are emitted and 0.5
    // waits for the next step.
    emitCarry -= static_cast<float>(due);
    cycleTime += step;
    remaining -= step;
    for (std::size_t i = 0; i < bursts.size() && i < burstFired.size(); ++i)
      if (!burstFired[i] && cycleTime >= bursts[i].time) {
        burstFired[i] = true;
        due += bursts[i].count;
      }
    Emit(due);
    if (cycleTime < duration) break;
    if (!looping) {
      emitting = false;
      break;
    }
    cycleTime = 0;
    burstFired.assign(bursts.size(), false);
    // A zero duration never uses up remaining time, so without this check a looping system would
    // spin here forever.
    if (remaining <= 0 || duration <= 0) break;
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0) seconds = 0;
  // Age and move what lives first, so particles born this step start at their origin.
  Vector3 gravity = Gravity * gravityModifier;
  // Gravity points down in the world, so for local particles it is turned into the object's axes.
  if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0)
    gravity = GetTransform().InverseTransformDirection(gravity);
  for (std::size_t i = 0; i < particles.size();) {
    Particle& p = particles[i];
    p.remainingLifetime -= seconds;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap and i stays put, so the moved one is still updated this
      // step; the list keeps no order.
      p = particles.back();
      particles.pop_back();
      continue;
    }
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }
  if (emitting) RunEmission(seconds);
  // A system that doesn't loop counts as playing until its last particle is gone.
  if (playing && !emitting && particles.empty()) playing = false;
}

void ParticleSystem::LateUpdate() {
  if (!IsAlive()) return;
  Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace engine
