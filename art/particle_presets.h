#pragma once
// The particle looks of the garage: the burst of sparks when two cars merge and the glitter of
// coins. A preset sets the fields of an engine::ParticleSystem; scale is the size of one effect
// unit in the system's space (1 in the 3D world, about 100 on a canvas in reference pixels).
// Applying a preset stops the system and clears it; the caller plays it when the moment comes.
#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace game {

class ParticlePresets {
 public:
  /** "Fx/MergeBurst": one burst of warm sparks flying out and falling, not looping. */
  static void ApplyMergeBurst(engine::ParticleSystem& system, float scale = 1);
  /** "Fx/CoinSparkle": a steady glitter of small gold twinkles rising gently. */
  static void ApplyCoinSparkle(engine::ParticleSystem& system, float scale = 1);
  /** Applies a preset by its name; false (and nothing changed) for an unknown name. */
  static bool Apply(std::string_view name, engine::ParticleSystem& system, float scale = 1);

  /** Additive materials over the round spark ("Fx/Spark") and the twinkle ("Fx/Star") sprites. */
  static std::shared_ptr<engine::Material> SparkMaterial();
  static std::shared_ptr<engine::Material> TwinkleMaterial();
};

}  // namespace game
