/*
 * Makes the road's pad, ramp, arrow textures and shared material in code, without reading an image
 * or model file. Register drives it all: the meshes from Pad and Ramp and the material go to
 * ArtLibrary, and the ArrowFrame textures go to the SpriteRegistry as sprites. The material starts
 * on frame 0, and the frames are found in the registry under the name their texture carries. Both
 * meshes lay v along +z on the face that shows the arrows, because the chevrons point along +v.
 */
#include "art/booster_art.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture.h"
#include "art/art_library.h"

namespace game {

namespace {

constexpr int Size = 32;

/** Chevrons pointing along +v, shifted by a quarter repeat per frame so the pad seems to run. */
std::shared_ptr<engine::Texture> ArrowFrame(int frame) {
  auto texture = std::make_shared<engine::Texture>(Size, Size);
  texture->name = "Art/BoosterArrow" + std::to_string(frame);
  std::vector<std::uint8_t> px(Size * Size * 4);
  const int shift = frame * Size / BoosterArt::ArrowFrameCount;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      const int dx = x < Size / 2 ? Size / 2 - 1 - x : x - Size / 2;
      // dx counts texels outwards from the middle, 0 at x = 15 and 16 and 15 at both edges, which
      // bends the rows into a V with its tip at the centre. The second modulo handles negative
      // sums: y = 0, shift = 8, dx = 0 gives -8 % 16 = -8, then 8.
      const int v = ((y - shift + dx) % (Size / 2) + Size / 2) % (Size / 2);
      const bool chevron = v < 5;
      const std::size_t o = static_cast<std::size_t>(y * Size + x) * 4;
      px[o] = chevron ? 255 : 20;
      px[o + 1] = chevron ? 230 : 120;
      px[o + 2] = chevron ? 60 : 255;
      px[o + 3] = 255;
    }
  texture->SetPixels32(std::move(px));
  texture->SetWrapMode(engine::WrapMode::Repeat);
  return texture;
}

/** A flat pad on the road, its top a hair above the surface, UVs running along its length. */
std::shared_ptr<engine::Mesh> Pad(float width, float length) {
  auto mesh = std::make_shared<engine::Mesh>("Art/BoosterPad");
  const float w = width / 2, l = length / 2, y = 0.03f;
  mesh->SetPositions({{-w, y, -l}, {-w, y, l}, {w, y, l}, {w, y, -l}});
  mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  mesh->SetColors(std::vector<engine::Color>(4, engine::Colors::White));
  mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Both triangles run so that the cross product of their edges points to +y, in agreement with
  // the normals.
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

/** A ramp standing on the road: a slope rising along +z to height at the far end, arrows on the
 *  slope, plain sides and back. */
std::shared_ptr<engine::Mesh> Ramp(float width, float height, float length) {
  const float w = width / 2, l = length / 2, h = height;
  const engine::Color side{0.35f, 0.35f, 0.4f, 1};
  std::vector<engine::Vector3> positions, normals;
  std::vector<engine::Color> colors;
  std::vector<engine::Vector2> uvs;
  std::vector<std::uint32_t> indices;
  // Adds one flat convex polygon with vertices of its own, so faces share no normals and edges
  // stay sharp. The first three corners give the normal, so their order decides which way the face
  // looks. corner_uvs needs as many entries as corners, or the uvs fall out of step with the
  // positions.
  auto face = [&](std::initializer_list<engine::Vector3> corners, std::initializer_list<engine::Vector2> corner_uvs,
                  engine::Color color) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    std::vector<engine::Vector3> c(corners);
    const engine::Vector3 normal = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
    for (const auto& p : c) positions.push_back(p), normals.push_back(normal), colors.push_back(color);
    for (const auto& uv : corner_uvs) uvs.push_back(uv);
    // A fan from the first corner: four corners at base 4 give 4,5,6 and 4,6,7; three corners give
    // one triangle.
    for (std::uint32_t i = 1; i + 1 < c.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
  };
  face({{-w, 0, -l}, {-w, h, l}, {w, h, l}, {w, 0, -l}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, engine::Colors::White);
  // Equal uvs pin the back and sides to one point of the texture, which keeps the arrows off them.
  face({{w, 0, l}, {w, h, l}, {-w, h, l}, {-w, 0, l}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, side);
  face({{-w, 0, l}, {-w, h, l}, {-w, 0, -l}}, {{0, 0}, {0, 0}, {0, 0}}, side);
  face({{w, 0, -l}, {w, h, l}, {w, 0, l}}, {{0, 0}, {0, 0}, {0, 0}}, side);
  auto mesh = std::make_shared<engine::Mesh>("Art/Ramp");
  mesh->SetPositions(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetColors(std::move(colors));
  mesh->SetUvs(std::move(uvs));
  mesh->SetIndices(std::move(indices));
  return mesh;
}

}  // namespace

void BoosterArt::Register() {
  ArtLibrary& art = ArtLibrary::Get();
  art.RegisterMesh("Art/BoosterPad", Pad(2, 3));
  art.RegisterMesh("Art/Ramp", Ramp(3, 1.2f, 4));
  auto material = std::make_shared<engine::Material>("Art/Booster", "Standard");
  material->SetColor(engine::Colors::White);
  for (int i = 0; i < ArrowFrameCount; ++i) {
    auto frame = ArrowFrame(i);
    if (i == 0) material->SetMainTexture(frame);
    engine::SpriteRegistry::Get().Register(frame->name, engine::Sprite::Create(frame->name, frame));
  }
  art.RegisterMaterial("Art/Booster", material);
}

}  // namespace game
