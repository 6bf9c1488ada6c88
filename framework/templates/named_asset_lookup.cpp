/*
 * Holds one replaceable lookup function per asset kind. The setters fill the slots, and the Find
 * functions call through them by way of one shared template.
 */
#include "framework/templates/named_asset_lookup.h"

namespace framework {
namespace {
template <typename T>
NamedAssetLookup::Lookup<T>& Slot() {
  // Each T gets its own static, so the mesh and texture slots are independent. A slot starts empty
  // and stays so until its setter runs.
  static NamedAssetLookup::Lookup<T> lookup;
  return lookup;
}
template <typename T>
std::shared_ptr<T> Find(const std::string& name) {
  auto& lookup = Slot<T>();
  // Calling an empty std::function throws std::bad_function_call, hence the test. Null leaves the
  // error to the caller, which knows the template field.
  return lookup ? lookup(name) : nullptr;
}
}  // namespace

void NamedAssetLookup::SetMeshLookup(Lookup<engine::Mesh> lookup) { Slot<engine::Mesh>() = std::move(lookup); }
void NamedAssetLookup::SetMaterialLookup(Lookup<engine::Material> lookup) {
  Slot<engine::Material>() = std::move(lookup);
}
void NamedAssetLookup::SetTextureLookup(Lookup<engine::Texture> lookup) { Slot<engine::Texture>() = std::move(lookup); }
void NamedAssetLookup::SetAudioClipLookup(Lookup<engine::AudioClip> lookup) {
  Slot<engine::AudioClip>() = std::move(lookup);
}

std::shared_ptr<engine::Mesh> NamedAssetLookup::FindMesh(const std::string& name) { return Find<engine::Mesh>(name); }
std::shared_ptr<engine::Material> NamedAssetLookup::FindMaterial(const std::string& name) {
  return Find<engine::Material>(name);
}
std::shared_ptr<engine::Texture> NamedAssetLookup::FindTexture(const std::string& name) {
  return Find<engine::Texture>(name);
}
std::shared_ptr<engine::AudioClip> NamedAssetLookup::FindAudioClip(const std::string& name) {
  return Find<engine::AudioClip>(name);
}

}  // namespace framework
