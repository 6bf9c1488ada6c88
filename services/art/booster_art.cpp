/*
 * Builds the booster's art in code and registers it by name: the pad and ramp meshes, a material
 * and a run of arrow textures. Register makes the frames in order, gives the first to the material
 * as its main texture and puts each one into the sprite registry under its texture's name, which
 * ends in the frame number.
 */
#include "services/art/booster_art.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture.h"
#include "services/art/art_library.h"
#include "services/art/mesh_factory.h"

namespace game {

namespace {

constexpr int kSize = 32;

/** Chevrons pointing along +v, shifted by a quarter repeat per frame so the pad seems to run. */
std::shared_ptr<engine::Texture> ArrowFrame(int frame) {
  auto texture = std::make_shared<engine::Texture>(kSize, kSize);
  texture->name = "Art/BoosterArrow" + std::to_string(frame);
  std::vector<std::uint8_t> px(kSize * kSize * 4);
  const int shift = frame * kSize / BoosterArt::ArrowFrameCount;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Distance in columns from the centre line, mirrored: columns 15 and 16 give 0, columns 0
      // and 31 give 15.
      const int dx = x < kSize / 2 ? kSize / 2 - 1 - x : x - kSize / 2;
      // Row within a repeat of 16, half the texture, so the pattern tiles without a seam. The
      // second remainder keeps negative values in range: -3 % 16 is -3, plus 16 makes 13. Each
      // column outward reaches the same v one row earlier, which slants the bands into arrowheads.
      const int v = ((y - shift + dx) % (kSize / 2) + kSize / 2) % (kSize / 2);
      const bool chevron = v < 5;
      const std::size_t o = static_cast<std::size_t>(y * kSize + x) * 4;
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
  // Both triangles wind the same way, so the cross product of their edges points up like the
  // normals; reordering the corners means reordering these too.
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

}  // namespace

void BoosterArt::Register() {
  ArtLibrary& art = ArtLibrary::Get();
  art.RegisterMesh("Art/BoosterPad", Pad(2, 3));
  art.RegisterMesh("Art/Ramp", MeshFactory::Wedge({3, 1.2f, 4}, {1.0f, 0.55f, 0.1f, 1}, {0.3f, 0.3f, 0.35f, 1}, "Art/Ramp"));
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
