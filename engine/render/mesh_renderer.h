#pragma once
// Draws a mesh with one material per submesh. Materials are shared between renderers; GetMaterial()
// gives this renderer its own copy the first time it is called, so changing it affects only this
// renderer, while GetSharedMaterial() changes every renderer that uses the asset.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

  /** The first material as assigned (shared with other renderers), or null. */
  std::shared_ptr<Material> GetSharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
  /** Replaces the first material; the renderer no longer owns an instance of it. */
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);

  /** This renderer's own copy of the material in a slot, cloned from the shared one on the first
   *  call and returned unchanged afterwards; null when the slot holds no material. */
  std::shared_ptr<Material> GetMaterial(int index = 0);
  /** Every slot as an instance (clones the shared ones not yet copied). */
  const std::vector<std::shared_ptr<Material>>& GetMaterials();
  /** True when the slot holds a copy this renderer made. */
  bool HasInstancedMaterial(int index = 0) const;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; ++propertyBlockVersion; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock; }
  const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }
  std::uint64_t PropertyBlockVersion() const { return propertyBlockVersion; }

  /** Order among transparent renderers of the same queue; higher draws later. */
  int sortingOrder = 0;
  bool castShadows = true;

 private:
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<bool> instanced;
  MaterialPropertyBlock propertyBlock;
  std::uint64_t propertyBlockVersion = 0;
};

}  // namespace engine
