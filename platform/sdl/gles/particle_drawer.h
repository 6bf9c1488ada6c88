#pragma once
// Particles as camera-facing quads and trails as ribbons that turn to face the camera, both from
// the engine's CPU-side data, into a sprite batch drawn with the camera's matrices.
#include "engine/math/types.h"
#include "platform/sdl/gles/sprite_batch.h"
#include "platform/sdl/gles/texture_cache.h"

namespace engine {
class Camera;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace platform {

class ParticleDrawer {
 public:
  explicit ParticleDrawer(TextureCache& textures) : textures(textures) {}

  void AddParticles(SpriteBatch& batch, const engine::ParticleSystem& system, const engine::Camera& camera);
  void AddTrail(SpriteBatch& batch, const engine::TrailRenderer& trail, const engine::Camera& camera);

 private:
  TextureCache& textures;
};

}  // namespace platform
