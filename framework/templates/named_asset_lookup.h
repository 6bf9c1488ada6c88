#pragma once
// How a template names meshes, materials, textures and audio clips: the game's generated content
// (procedural meshes, synthesised sounds) is registered under names at load time, and template
// fields such as a MeshRenderer's "mesh" refer to those names. The game installs one lookup per
// kind at start-up; a name that its lookup does not know is a template error.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace framework {

class NamedAssetLookup {
 public:
  template <typename T>
  using Lookup = std::function<std::shared_ptr<T>(const std::string& name)>;

  static void SetMeshLookup(Lookup<engine::Mesh> lookup);
  static void SetMaterialLookup(Lookup<engine::Material> lookup);
  static void SetTextureLookup(Lookup<engine::Texture> lookup);
  static void SetAudioClipLookup(Lookup<engine::AudioClip> lookup);

  /** The named asset, or null when there is no lookup or it does not know the name. */
  static std::shared_ptr<engine::Mesh> FindMesh(const std::string& name);
  static std::shared_ptr<engine::Material> FindMaterial(const std::string& name);
  static std::shared_ptr<engine::Texture> FindTexture(const std::string& name);
  static std::shared_ptr<engine::AudioClip> FindAudioClip(const std::string& name);
};

}  // namespace framework
