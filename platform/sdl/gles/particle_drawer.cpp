/*
 * Turns particles and trails into coloured, textured triangles appended to the caller's sprite
 * batch. Each method returns early if it has nothing to show, then sets the batch's texture and
 * blend before adding geometry, since the vertices that follow depend on that state. Positions are
 * in world space, so the batch has to be drawn with the view-projection of the same camera that
 * was passed in.
 */
#include "platform/sdl/gles/particle_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/transform.h"

namespace platform {
namespace {
// The shader name decides the blend; without a material it is plain alpha.
BlendKind BlendOf(const engine::Material* material) {
  return material ? ShaderLibrary::StyleOf(material->ShaderName()).transparentBlend : BlendKind::Alpha;
}
}  // namespace

void ParticleDrawer::AddParticles(SpriteBatch& batch, const engine::ParticleSystem& system, const engine::Camera& camera) {
  if (system.Particles().empty()) return;
  const engine::Material* material = system.material.get();
  auto texture = material ? material->MainTexture() : nullptr;
  batch.SetState(texture ? textures.Get(texture.get()) : textures.SoftDot(), std::nullopt, BlendOf(material));
  engine::Color tint = material ? material->GetColor() : engine::Colors::White;
  const engine::Transform& cam = camera.GetTransform();
  // All quads share the camera's own axes, so they lie parallel to the view plane instead of each
  // turning towards the eye.
  engine::Vector3 right = cam.Right(), up = cam.Up();
  const engine::Transform& t = system.GetTransform();
  bool local = system.simulationSpace == engine::ParticleSimulationSpace::Local;
  engine::Matrix4 toWorld = local ? t.LocalToWorldMatrix() : engine::Matrix4(1.0f);
  static const engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const engine::Particle& p : system.Particles()) {
    // Only the centre goes through the object's matrix, with w = 1 so that its translation
    // applies; the object's scale does not change the particle's size.
    engine::Vector3 c = local ? engine::Vector3(toWorld * engine::Vector4(p.position, 1)) : p.position;
    float h = p.size * 0.5f;
    engine::Vector3 r = right * h, u = up * h;
    // The order matches uvs: bottom left, top left, top right, bottom right.
    const engine::Vector3 corners[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
    batch.AddQuad(corners, uvs, p.color * tint);
  }
}

// Each point becomes a left and a right vertex, and neighbouring pairs are joined by two
// triangles, so n points give 2n vertices and 2(n - 1) triangles.
void ParticleDrawer::AddTrail(SpriteBatch& batch, const engine::TrailRenderer& trail, const engine::Camera& camera) {
  const auto& points = trail.Points();
  if (points.empty()) return;
  const engine::Material* material = trail.material.get();
  auto texture = material ? material->MainTexture() : nullptr;
  batch.SetState(texture ? textures.Get(texture.get()) : 0, std::nullopt, BlendOf(material));
  engine::Color tint = material ? material->GetColor() : engine::Colors::White;
  engine::Vector3 eye = camera.GetTransform().Position();
  engine::Vector3 head = trail.GetTransform().Position();
  // The ribbon runs from the oldest point to where the object is now.
  std::size_t count = points.size() + (glm::distance(points.back().position, head) > 1e-4f ? 1 : 0);
  // A lone point has no direction, and the division by count - 1 below needs at least two.
  if (count < 2) return;
  // Index points.size() stands for the object's present position, with age 0.
  auto positionAt = [&](std::size_t i) { return i < points.size() ? points[i].position : head; };
  auto ageAt = [&](std::size_t i) { return i < points.size() ? trail.AgeOf(points[i]) : 0.0f; };
  std::uint32_t previousLeft = 0, previousRight = 0;
  for (std::size_t i = 0; i < count; ++i) {
    engine::Vector3 p = positionAt(i);
    // The last point has no successor and reuses the direction of the segment before it.
    engine::Vector3 along = i + 1 < count ? positionAt(i + 1) - p : p - positionAt(i - 1);
    // Perpendicular to both the ribbon and the line to the eye, which turns the ribbon's flat side
    // to the camera.
    engine::Vector3 side = glm::cross(along, eye - p);
    float len = glm::length(side);
    // The product vanishes when points coincide or the ribbon runs straight at the eye;
    // normalising it would divide by zero.
    side = len > 1e-6f ? side / len : camera.GetTransform().Up();
    float age = ageAt(i);
    float half = trail.WidthAt(age) * 0.5f;
    engine::Color color = trail.ColorAt(age) * tint;
    // Runs along the ribbon from the oldest point to the newest: 0, 0.25, 0.5, 0.75, 1 for five
    // points.
    float v = static_cast<float>(i) / static_cast<float>(count - 1);
    std::uint32_t left = batch.AddVertex(p - side * half, {v, 0}, color);
    std::uint32_t right = batch.AddVertex(p + side * half, {v, 1}, color);
    if (i > 0) {
      batch.AddTriangle(previousLeft, left, right);
      batch.AddTriangle(previousLeft, right, previousRight);
    }
    previousLeft = left;
    previousRight = right;
  }
}

}  // namespace platform
