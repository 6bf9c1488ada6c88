#pragma once
// Fills a logic's or a component's fields from the JSON object a template gives for it. The
// class asks for its fields by name; whatever the template sets that nobody asked for, a required
// field that is missing and a value of the wrong kind are errors naming the template file.
// Plain values (numbers, strings, colours, vectors, enums with names, lists) read through the
// strict JsonFieldReader; object references ("Window/CloseButton" → GameObject*, Transform*,
// RectTransform* or any component), sprite names and the names of meshes, materials, textures
// and audio clips (NamedAssetLookup) are resolved here.
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "framework/serialization/json_reader.h"

namespace engine {
class AudioClip;
class Material;
class Mesh;
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

/** A JSON value taken as it is, so a field can be consumed before it is interpreted. */
struct RawJson {
  nlohmann::json value;
};
inline void ReadJsonValue(const nlohmann::json& v, RawJson& out, const JsonValueContext&) { out.value = v; }

namespace template_detail {
template <typename T>
struct IsStdVector : std::false_type {};
template <typename T, typename A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

/** Values that name something in the scene or a registry rather than carrying their data. */
template <typename T>
constexpr bool IsReference() {
  if constexpr (std::is_same_v<T, std::shared_ptr<engine::Sprite>> || std::is_same_v<T, std::shared_ptr<engine::Mesh>> ||
                std::is_same_v<T, std::shared_ptr<engine::Material>> ||
                std::is_same_v<T, std::shared_ptr<engine::Texture>> ||
                std::is_same_v<T, std::shared_ptr<engine::AudioClip>> || std::is_same_v<T, engine::GameObject*>) {
    return true;
  } else if constexpr (std::is_pointer_v<T>) {
    using U = std::remove_pointer_t<T>;
    return std::is_base_of_v<engine::Transform, U> || std::is_base_of_v<engine::Component, U>;
  } else if constexpr (IsStdVector<T>::value) {
    return IsReference<typename T::value_type>();
  } else {
    return false;
  }
}

/** A readable name of a type for error messages ("engine::Image"). */
std::string TypeName(const std::type_info& type);
}  // namespace template_detail

class TemplateBinder {
 public:
  /** fields: the JSON object (null = no fields); root: where object paths start; context names
   *  the template file and the owner of the fields in errors. */
  TemplateBinder(const nlohmann::json& fields, engine::GameObject* root, std::string context);

  /** Reads the field into target when the template sets it; leaves target alone otherwise. */
  template <typename T>
  bool Field(std::string_view name, T& target) {
    if constexpr (template_detail::IsReference<T>()) {
      RawJson raw;
      if (!reader.Field(name, raw)) return false;
      target = Resolve<T>(raw.value, std::string(name));
      return true;
    } else {
      return reader.Field(name, target);
    }
  }
  /** As Field, but a template without this field is an error. */
  template <typename T>
  void Required(std::string_view name, T& target) {
    if (Field(name, target)) return;
    RawJson missing;
    reader.Required(name, missing);  // throws the reader's missing-field error
  }
  /** The field's value if the template sets it; for properties set through a setter. */
  template <typename T>
  std::optional<T> Get(std::string_view name) {
    T value{};
    if (!Field(name, value)) return std::nullopt;
    return value;
  }
  /** Reads a field given as one of a few names ("Sliced") into an enumeration. */
  template <typename E>
  bool Choice(std::string_view name, E& target, std::initializer_list<std::pair<std::string_view, E>> names) {
    std::string text;
    if (!reader.Field(name, text)) return false;
    std::vector<std::string_view> labels;
    for (const auto& [label, option] : names) {
      if (label == text) {
        target = option;
        return true;
      }
      labels.push_back(label);
    }
    JsonValueContext{reader.Context(), std::string(name)}.Fail(json_detail::EnumChoices(labels));
  }

  bool Has(std::string_view name) const { return reader.Has(name); }
  /** Throws for the first field the template sets that was never asked for. */
  void Finish() const { reader.Finish(); }
  /** Throws "<context>: field '<field>' must be <expected>". */
  [[noreturn]] void Fail(std::string_view field, std::string_view expected) const {
    JsonValueContext{reader.Context(), std::string(field)}.Fail(expected);
  }
  const std::string& Context() const { return reader.Context(); }
  engine::GameObject* Root() const { return root; }

 private:
  template <typename T>
  T Resolve(const nlohmann::json& value, const std::string& field) const {
    if constexpr (template_detail::IsStdVector<T>::value) {
      if (!value.is_array()) Fail(field, "a list");
      T list;
      list.reserve(value.size());
      for (std::size_t i = 0; i < value.size(); ++i)
        list.push_back(Resolve<typename T::value_type>(value[i], field + "[" + std::to_string(i) + "]"));
      return list;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Sprite>>) {
      return ResolveSprite(value, field);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Mesh>>) {
      return ResolveMesh(value, field);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Material>>) {
      return ResolveMaterial(value, field);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Texture>>) {
      return ResolveTexture(value, field);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::AudioClip>>) {
      return ResolveAudioClip(value, field);
    } else if constexpr (std::is_same_v<T, engine::GameObject*>) {
      return ResolveObject(value, field);
    } else {
      using U = std::remove_pointer_t<T>;
      engine::GameObject* object = ResolveObject(value, field);
      if (!object) return nullptr;
      U* part = nullptr;
      if constexpr (std::is_base_of_v<engine::Transform, U>)
        part = object->GetTransformAs<U>();
      else
        part = object->GetComponent<U>();
      if (!part) MissingPart(value, field, typeid(U));
      return part;
    }
  }
  /** The object a path names inside the template; nullptr for JSON null. */
  engine::GameObject* ResolveObject(const nlohmann::json& value, const std::string& field) const;
  std::shared_ptr<engine::Sprite> ResolveSprite(const nlohmann::json& value, const std::string& field) const;
  std::shared_ptr<engine::Mesh> ResolveMesh(const nlohmann::json& value, const std::string& field) const;
  std::shared_ptr<engine::Material> ResolveMaterial(const nlohmann::json& value, const std::string& field) const;
  std::shared_ptr<engine::Texture> ResolveTexture(const nlohmann::json& value, const std::string& field) const;
  std::shared_ptr<engine::AudioClip> ResolveAudioClip(const nlohmann::json& value, const std::string& field) const;
  /** The name a named-asset field gives; empty for JSON null. */
  std::string AssetName(const nlohmann::json& value, const std::string& field, const char* kind) const;
  [[noreturn]] void MissingPart(const nlohmann::json& value, const std::string& field, const std::type_info& type) const;

  JsonFieldReader reader;
  engine::GameObject* root;
};

}  // namespace framework
