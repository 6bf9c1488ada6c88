/*
 * Builds a flat elliptical disc of black, vertex-coloured triangles and hangs it under a car as a
 * child object. AddUnder takes the mesh from DiscMesh and the material from ShadowMaterial; both
 * are built on first use and then kept in function-local statics. Changing either object at run
 * time therefore changes the shadow of each car that has one.
 */
#include "race/entities/car_shadow.h"

#include <cmath>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {
constexpr int kSegments = 20;
constexpr int kRings = 3;  // a dark middle that softens over three rings

std::shared_ptr<engine::Material> ShadowMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Art/CarShadow", "Unlit/Transparent");
    m->SetColor(engine::Colors::White);
    m->SetRenderQueue(engine::Material::TransparentQueue);
    m->SetFloat("_Cull", 0);  // two-sided: the disc shows from above whichever way it is wound
    return m;
  }();
  return material;
}
}  // namespace

std::shared_ptr<engine::Mesh> CarShadow::DiscMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    std::vector<engine::Vector3> positions{{0, 0, 0}};
    std::vector<engine::Color> colors{{0, 0, 0, CentreAlpha}};
    // Ring vertices follow the centre vertex in order. With CentreAlpha 0.45 the alpha is about
    // 0.356 at t = 1/3, 0.139 at t = 2/3 and 0 at t = 1.
    for (int r = 1; r <= kRings; ++r) {
      const float t = static_cast<float>(r) / kRings;
      // The alpha falls off smoothly towards the rim, where it reaches nothing.
      const float alpha = CentreAlpha * (1 - t * t) * (1 - t * t);
      for (int s = 0; s < kSegments; ++s) {
        const float a = 6.2831853f * static_cast<float>(s) / kSegments;
        positions.push_back({std::cos(a) * HalfWidth * t, 0, std::sin(a) * HalfLength * t});
        colors.push_back({0, 0, 0, alpha});
      }
    }
    std::vector<std::uint32_t> indices;
    // Turns ring and segment into a vertex index; the modulo closes the circle. at(2, 20) gives 1
    // + 20 + 0 = 21, the same vertex as at(2, 0).
    auto at = [](int ring, int s) { return static_cast<std::uint32_t>(ring == 0 ? 0 : 1 + (ring - 1) * kSegments + s % kSegments); };
    for (int s = 0; s < kSegments; ++s) indices.insert(indices.end(), {at(0, 0), at(1, s + 1), at(1, s)});
    // Splits each quad between neighbouring rings into two triangles, wound like the centre fan.
    // Together they make 20 + 2 * 20 * 2 = 100 triangles over 61 vertices.
    for (int r = 1; r < kRings; ++r)
      for (int s = 0; s < kSegments; ++s)
        indices.insert(indices.end(), {at(r, s), at(r, s + 1), at(r + 1, s), at(r + 1, s), at(r, s + 1), at(r + 1, s + 1)});
    auto m = std::make_shared<engine::Mesh>("CarShadow");
    // Takes its size from positions, so it must come before positions is moved into the mesh.
    std::vector<engine::Vector3> normals(positions.size(), {0, 1, 0});
    m->SetPositions(std::move(positions));
    m->SetNormals(std::move(normals));
    m->SetColors(std::move(colors));
    m->SetIndices(std::move(indices));
    m->SetSmoothColors(true);  // the alpha fades ring by ring
    m->RecalculateBounds();
    return m;
  }();
  return mesh;
}

engine::GameObject* CarShadow::AddUnder(engine::Transform& car) {
  engine::GameObject* shadow = engine::GameObject::Create("Shadow", &car);
  // The small lift keeps the disc from fighting the road surface for depth.
  shadow->GetTransform().SetLocalPosition({0, 0.06f, 0});
  shadow->AddComponent<engine::MeshRenderer>(DiscMesh(), ShadowMaterial());
  return shadow;
}

}  // namespace game
