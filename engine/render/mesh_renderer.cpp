/*
 * Manages a renderer's material slots and copies a shared material when its own is asked for. A
 * flag beside each slot records whether it holds such a copy, so the two lists must keep the same
 * length.
 */
#include "engine/render/mesh_renderer.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
  if (material) SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) {
    materials.push_back(std::move(material));
    instanced.push_back(false);
    return;
  }
  materials[0] = std::move(material);
  // Clearing the flag makes the next GetMaterial() clone the new material instead of handing out
  // the shared one.
  instanced[0] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
  materials = std::move(values);
  instanced.assign(materials.size(), false);
}

std::shared_ptr<Material> MeshRenderer::GetMaterial(int index) {
  if (index < 0 || index >= static_cast<int>(materials.size())) {
    if (index == 0) return nullptr;
    throw std::out_of_range(fmt::format("material slot {0} of {1}", index, materials.size()));
  }
  auto slot = static_cast<std::size_t>(index);
  // An empty slot stays unflagged, so a material assigned later is still cloned.
  if (!instanced[slot] && materials[slot]) {
    materials[slot] = materials[slot]->Clone();
    instanced[slot] = true;
  }
  return materials[slot];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials() {
  // Called for its side effect: each call swaps a shared material for this renderer's copy.
  for (int i = 0; i < static_cast<int>(materials.size()); ++i) GetMaterial(i);
  return materials;
}

bool MeshRenderer::HasInstancedMaterial(int index) const {
  return index >= 0 && index < static_cast<int>(instanced.size()) && instanced[static_cast<std::size_t>(index)];
}

}  // namespace engine
