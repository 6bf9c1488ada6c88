#pragma once
// Strict reading of authored JSON (settings assets, templates): every member of an object must be
// consumed by the reader, a mistyped value is an error naming the file, the nested path and the
// field, and an absent optional field keeps the default the C++ member was initialised with.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/types.h"

#if __has_include("engine/animation/animation_curve.h")
#include "engine/animation/animation_curve.h"
#define TY_JSON_HAS_ANIMATION_CURVE 1
#endif

namespace framework {

class JsonFieldReader;

/** One entry of an enum's name table; see EnumNames below. */
template <typename E>
struct EnumName {
  E value;
  std::string_view name;
};

/** Where a value sits: the reader's context and the field name (with list indices). */
struct JsonValueContext {
  const std::string& context;
  std::string field;

  /** Throws std::invalid_argument "<context>: field '<field>' must be <expected>". */
  [[noreturn]] void Fail(std::string_view expected) const;
  /** The context a nested object at this place is read with. */
  std::string Nested() const;
};

namespace json_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <typename T>
concept HasRead = requires(T& t, JsonFieldReader& r) { t.Read(r); };

// An enum is readable when a function `EnumNames(E)` returning a range of EnumName<E> is
// visible by argument-dependent lookup, e.g. in the enum's own namespace:
//   inline std::span<const framework::EnumName<RoadType>> EnumNames(RoadType) { ... }
template <typename E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

// Other types may add a free `ReadJsonValue(const nlohmann::json&, T&, const JsonValueContext&)`
// found by argument-dependent lookup.
template <typename T>
concept HasReadJsonValue = requires(const nlohmann::json& j, T& t, const JsonValueContext& w) {
  ReadJsonValue(j, t, w);
};

void ReadScalar(const nlohmann::json& v, bool& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, int& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, std::int64_t& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, float& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, double& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, std::string& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, engine::Vector2& out, const JsonValueContext& w);
void ReadScalar(const nlohmann::json& v, engine::Vector3& out, const JsonValueContext& w);
/** A Vector4 and a Color are the same type: "#RRGGBB[AA]" strings, [x,y,z,w] and {"x",...} all read. */
void ReadScalar(const nlohmann::json& v, engine::Vector4& out, const JsonValueContext& w);
#ifdef TY_JSON_HAS_ANIMATION_CURVE
void ReadScalar(const nlohmann::json& v, engine::AnimationCurve& out, const JsonValueContext& w);
#endif

template <typename T>
concept IsScalar = requires(const nlohmann::json& v, T& out, const JsonValueContext& w) { ReadScalar(v, out, w); };

std::string EnumChoices(const std::vector<std::string_view>& names);

template <typename T>
void ReadValue(const nlohmann::json& v, T& out, const JsonValueContext& w);

}  // namespace json_detail

class JsonFieldReader {
 public:
  /** context names the file (and the nested path) in every error; object must be a JSON object. */
  JsonFieldReader(const nlohmann::json& object, std::string context);
  /** The reader keeps a reference to the object: it must outlive the reader. */
  JsonFieldReader(nlohmann::json&& object, std::string context) = delete;

  /** Reads an optional field: an absent field leaves out unchanged. Returns whether it was present. */
  template <typename T>
  bool Field(std::string_view name, T& out) {
    const nlohmann::json* value = Take(name);
    if (value == nullptr) return false;
    json_detail::ReadValue(*value, out, JsonValueContext{context_, std::string(name)});
    return true;
  }

  /** Reads a field that must be present. */
  template <typename T>
  void Required(std::string_view name, T& out) {
    if (!Field(name, out)) MissingField(name);
  }

  /** Throws for the first member no Field/Required call consumed ("unknown field"). */
  void Finish() const;

  bool Has(std::string_view name) const;
  const std::string& Context() const { return context_; }
  const nlohmann::json& Object() const { return object_; }

 private:
  const nlohmann::json* Take(std::string_view name);
  [[noreturn]] void MissingField(std::string_view name) const;

  const nlohmann::json& object_;
  std::string context_;
  std::set<std::string, std::less<>> consumed_;
};

/** Reads a whole object into a struct with a Read(JsonFieldReader&) member and checks for unknown fields. */
template <typename T>
void ReadJsonObject(const nlohmann::json& object, const std::string& context, T& out) {
  JsonFieldReader reader(object, context);
  out.Read(reader);
  reader.Finish();
}

/** Parses a file's bytes as JSON; invalid UTF-8 or JSON throws std::invalid_argument naming context. */
nlohmann::json ParseJsonFile(std::string_view bytes, const std::string& context);
nlohmann::json ParseJsonFile(std::span<const std::uint8_t> bytes, const std::string& context);

/** Looks a name up in an enum's table; throws std::invalid_argument listing the valid names. */
template <typename E>
E EnumFromName(std::string_view name, const JsonValueContext& where) {
  std::vector<std::string_view> names;
  for (const auto& entry : EnumNames(E{})) {
    if (entry.name == name) return entry.value;
    names.push_back(entry.name);
  }
  where.Fail(json_detail::EnumChoices(names));
}

/** The name of an enum value in its table, or "" if it has none. */
template <typename E>
std::string_view EnumToName(E value) {
  for (const auto& entry : EnumNames(E{}))
    if (entry.value == value) return entry.name;
  return {};
}

namespace json_detail {

template <typename T>
void ReadValue(const nlohmann::json& v, T& out, const JsonValueContext& w) {
  if constexpr (HasReadJsonValue<T>) {
    ReadJsonValue(v, out, w);
  } else if constexpr (IsScalar<T>) {
    ReadScalar(v, out, w);
  } else if constexpr (HasEnumNames<T>) {
    if (!v.is_string()) {
      std::vector<std::string_view> names;
      for (const auto& entry : EnumNames(T{})) names.push_back(entry.name);
      w.Fail(EnumChoices(names));
    }
    out = EnumFromName<T>(v.get_ref<const std::string&>(), w);
  } else if constexpr (IsOptional<T>::value) {
    // null clears an optional value; anything else must read as the value type.
    if (v.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      ReadValue(v, value, w);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!v.is_array()) w.Fail("a list");
    T result;
    result.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      ReadValue(v[i], result[i], JsonValueContext{w.context, w.field + "[" + std::to_string(i) + "]"});
    out = std::move(result);
  } else if constexpr (IsArray<T>::value) {
    if (!v.is_array() || v.size() != std::tuple_size_v<T>)
      w.Fail("a list of " + std::to_string(std::tuple_size_v<T>) + " values");
    T result = out;
    for (std::size_t i = 0; i < v.size(); ++i)
      ReadValue(v[i], result[i], JsonValueContext{w.context, w.field + "[" + std::to_string(i) + "]"});
    out = std::move(result);
  } else if constexpr (HasRead<T>) {
    if (!v.is_object()) w.Fail("an object");
    T result;
    ReadJsonObject(v, w.Nested(), result);
    out = std::move(result);
  } else {
    static_assert(sizeof(T) == 0, "JsonFieldReader cannot read this type");
  }
}

}  // namespace json_detail
}  // namespace framework
