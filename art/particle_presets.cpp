/*
 * Fills in the fields of a caller's particle system for a named effect. Apply picks the preset by
 * name; the preset first stops and clears the system, then sets its fields and gives it an
 * additive material that is shared between systems. Scale multiplies speeds, sizes, gravity and
 * emitter dimensions, while times, counts and colours stay fixed, so an effect keeps its rhythm in
 * any space.
 */
#include "art/particle_presets.h"

#include "art/ui_sprite_painter.h"

namespace game {

namespace {
std::shared_ptr<engine::Material> AdditiveOver(std::string_view spriteName, const char* materialName) {
  auto material = std::make_shared<engine::Material>(materialName, "Particles/Additive");
  // The sprite is looked up by exact name. If no entry matches, the material is returned without a
  // main texture and no error is raised.
  for (const auto& entry : UiSpritePainter::All())
    if (entry.name == spriteName) material->SetMainTexture(entry.paint()->GetTexture());
  material->SetRenderQueue(3000);
  return material;
}
}  // namespace

std::shared_ptr<engine::Material> ParticlePresets::SparkMaterial() {
  // Created on the first call and kept until the program ends. All callers get the same object, so
  // changing it changes every system that uses it.
  static const auto material = AdditiveOver("Fx/Spark", "Fx/Spark");
  return material;
}

std::shared_ptr<engine::Material> ParticlePresets::TwinkleMaterial() {
  static const auto material = AdditiveOver("Fx/Star", "Fx/Star");
  return material;
}

void ParticlePresets::ApplyMergeBurst(engine::ParticleSystem& ps, float scale) {
  // A system that already played (play on awake) keeps the bursts it started with until stopped.
  ps.Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
  ps.duration = 1;
  ps.looping = false;
  ps.playOnAwake = false;
  ps.startLifetime = engine::MinMaxFloat(0.35f, 0.8f);
  // With a scale of 100 the sparks leave at 250 to 600 units per second.
  ps.startSpeed = engine::MinMaxFloat(2.5f * scale, 6 * scale);
  ps.startSize = engine::MinMaxFloat(0.12f * scale, 0.32f * scale);
  ps.startColor = {1.0f, 0.82f, 0.3f, 1};
  ps.gravityModifier = 0.6f * scale;
  ps.maxParticles = 64;
  ps.rateOverTime = 0;
  // 28 sparks at once and 12 more after 0.08 seconds make 40, within the limit of 64. The zero
  // rate above leaves these bursts as the only emission.
  ps.bursts = {{0, 28}, {0.08f, 12}};
  ps.shape = engine::ParticleSystemShape::Sphere;
  ps.shapeRadius = 0.2f * scale;
  ps.material = TwinkleMaterial();
}

void ParticlePresets::ApplyCoinSparkle(engine::ParticleSystem& ps, float scale) {
  ps.Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
  ps.duration = 2;
  ps.looping = true;
  ps.playOnAwake = true;
  ps.startLifetime = engine::MinMaxFloat(0.5f, 1.1f);
  ps.startSpeed = engine::MinMaxFloat(0.2f * scale, 0.8f * scale);
  ps.startSize = engine::MinMaxFloat(0.06f * scale, 0.16f * scale);
  ps.startColor = {1.0f, 0.9f, 0.45f, 1};
  ps.gravityModifier = -0.05f * scale;
  ps.maxParticles = 40;
  // At 14 per second and at most 1.1 seconds of life, about 15 twinkles are alive at once, well
  // below maxParticles.
  ps.rateOverTime = 14;
  // Needed when the system held the merge preset before, or its bursts would fire on top of the
  // steady rate.
  ps.bursts.clear();
  ps.shape = engine::ParticleSystemShape::Box;
  ps.boxSize = engine::Vector3{0.8f, 0.8f, 0.2f} * scale;
  ps.material = SparkMaterial();
}

bool ParticlePresets::Apply(std::string_view name, engine::ParticleSystem& system, float scale) {
  // Names are compared exactly, including case and the "Fx/" prefix.
  if (name == "Fx/MergeBurst") {
    ApplyMergeBurst(system, scale);
    return true;
  }
  if (name == "Fx/CoinSparkle") {
    ApplyCoinSparkle(system, scale);
    return true;
  }
  return false;
}

}  // namespace game
