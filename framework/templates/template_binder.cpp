/*
 * Turns JSON values that name scene objects, sprites or assets into pointers for the Resolve
 * template in the header. JSON null becomes a null pointer, while a wrong kind or an unknown name
 * ends in Fail, which throws with the field's name. Object paths start at root and sprites come
 * from SpriteRegistry. The other four kinds pass through AssetName, then Named, then a
 * NamedAssetLookup function.
 */
#include "framework/templates/template_binder.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture.h"
#include "framework/templates/named_asset_lookup.h"

namespace framework {

namespace template_detail {
std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it is released with std::free once the
  // text has been copied. On failure it returns null, the raw type name is used and freeing null
  // does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}
}  // namespace template_detail

namespace {
const nlohmann::json& FieldsObject(const nlohmann::json& fields) {
  // Static because a reference to it is returned; a plain local would be gone by the time the
  // reader used it.
  static const nlohmann::json empty = nlohmann::json::object();
  return fields.is_null() ? empty : fields;
}
}  // namespace

TemplateBinder::TemplateBinder(const nlohmann::json& fields, engine::GameObject* root, std::string context)
    : reader(FieldsObject(fields), std::move(context)), root(root) {}

engine::GameObject* TemplateBinder::ResolveObject(const nlohmann::json& value, const std::string& field) const {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) Fail(field, "an object path inside the template (\"Window/CloseButton\") or null");
  const std::string& path = value.get_ref<const std::string&>();
  // Checked after null, so a binder without a root still accepts null references and rejects only
  // real paths.
  if (!root) Fail(field, "a value that needs no object path here");
  // Both "" and "." name the root itself, which lets a field refer to a component on the
  // template's top object.
  if (path.empty() || path == ".") return root;
  engine::Transform* found = root->GetTransform().Find(path);
  if (!found) Fail(field, fmt::format("a path to an object below '{0}'; nothing is at '{1}'", root->Name(), path));
  return &found->GetGameObject();
}

std::shared_ptr<engine::Sprite> TemplateBinder::ResolveSprite(const nlohmann::json& value,
                                                              const std::string& field) const {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) Fail(field, "a sprite name or null");
  const std::string& name = value.get_ref<const std::string&>();
  auto sprite = engine::SpriteRegistry::Get().Find(name);
  if (!sprite) Fail(field, fmt::format("the name of a registered sprite; no sprite is called '{0}'", name));
  return sprite;
}

// An empty result means JSON null and nothing else, because an empty string in the template fails
// here. Named relies on this to tell "no asset" from a bad name.
std::string TemplateBinder::AssetName(const nlohmann::json& value, const std::string& field, const char* kind) const {
  if (value.is_null()) return {};
  // The is_string test must come first, since get_ref throws the JSON library's own error on other
  // kinds, without the template context.
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) Fail(field, fmt::format("a {0} name or null", kind));
  return value.get<std::string>();
}

namespace {
// The kind text only words the error: with kind "mesh" and name "rock" it reads "the name of a
// known mesh; no mesh is called 'rock'".
template <typename T>
std::shared_ptr<T> Named(const TemplateBinder& binder, const std::string& name, const std::string& field,
                         const char* kind, std::shared_ptr<T> (*find)(const std::string&)) {
  if (name.empty()) return nullptr;
  auto asset = find(name);
  if (!asset) binder.Fail(field, fmt::format("the name of a known {0}; no {0} is called '{1}'", kind, name));
  return asset;
}
}  // namespace

std::shared_ptr<engine::Mesh> TemplateBinder::ResolveMesh(const nlohmann::json& value, const std::string& field) const {
  return Named(*this, AssetName(value, field, "mesh"), field, "mesh", &NamedAssetLookup::FindMesh);
}
std::shared_ptr<engine::Material> TemplateBinder::ResolveMaterial(const nlohmann::json& value,
                                                                  const std::string& field) const {
  return Named(*this, AssetName(value, field, "material"), field, "material", &NamedAssetLookup::FindMaterial);
}
std::shared_ptr<engine::Texture> TemplateBinder::ResolveTexture(const nlohmann::json& value,
                                                                const std::string& field) const {
  return Named(*this, AssetName(value, field, "texture"), field, "texture", &NamedAssetLookup::FindTexture);
}
std::shared_ptr<engine::AudioClip> TemplateBinder::ResolveAudioClip(const nlohmann::json& value,
                                                                    const std::string& field) const {
  return Named(*this, AssetName(value, field, "audio clip"), field, "audio clip", &NamedAssetLookup::FindAudioClip);
}

// Reached from Resolve once the path has led to an object that lacks the wanted part. The value is
// therefore known to be a string, and reading it as one cannot fail.
void TemplateBinder::MissingPart(const nlohmann::json& value, const std::string& field,
                                 const std::type_info& type) const {
  Fail(field, fmt::format("a path to an object with a {0}; '{1}' has none", template_detail::TypeName(type),
                          value.get<std::string>()));
}

}  // namespace framework
