#include "data/save/save_file_codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "data/save/persistence_data_members.h"

namespace game {
namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

[[noreturn]] void WrongType(std::string_view member, const char* expected) {
  throw std::invalid_argument(fmt::format("save member \"{0}\" is not {1}", member, expected));
}

template <typename T>
using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

// A whole number the field's type cannot hold (a hand-edited 2147483648, or -1 for an unsigned
// count) becomes the nearest value it can hold, which the load check then brings into the member's
// range like any other value out of range. A fraction or a text is a broken file.
template <typename TInt>
bool ToInteger(const Json& v, std::string_view member, TInt& out) {
  constexpr auto low = std::numeric_limits<TInt>::min();
  constexpr auto high = std::numeric_limits<TInt>::max();
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    out = u <= static_cast<std::uint64_t>(high) ? static_cast<TInt>(u) : high;
    return u <= static_cast<std::uint64_t>(high);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    out = static_cast<TInt>(std::clamp<std::int64_t>(i, static_cast<std::int64_t>(low), static_cast<std::int64_t>(high)));
    return i >= static_cast<std::int64_t>(low) && i <= static_cast<std::int64_t>(high);
  }
  // Digits beyond 64 bits are read as a floating-point number.
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::isfinite(d) && d == std::trunc(d)) {
      if (d < static_cast<double>(low)) out = low;
      else if (d >= static_cast<double>(high)) out = high;
      else out = static_cast<TInt>(d);
      return d >= static_cast<double>(low) && d <= static_cast<double>(high);
    }
  }
  WrongType(member, "a whole number");
}

const Json* Find(const Json& object, std::string_view member) {
  auto it = object.find(member);
  return it == object.end() ? nullptr : &*it;
}

std::vector<int> IntArray(const Json& v, std::string_view member, std::vector<std::string>& corrections) {
  if (!v.is_array()) WrongType(member, "an array of integers");
  std::vector<int> values;
  values.reserve(v.size());
  std::size_t outside = 0;
  for (const Json& e : v) {
    int value = 0;
    if (!ToInteger(e, member, value)) ++outside;
    values.push_back(value);
  }
  if (outside > 0)
    corrections.push_back(fmt::format("{0} entries of {1} were out of range and became the nearest value in range",
                                      outside, member));
  return values;
}

// Reads each listed member into its field when present; a present member of the wrong type is a
// broken file, and a number out of range is brought back and described in corrections.
class MemberReader {
 public:
  MemberReader(const Json& object, PersistenceData& data, std::vector<std::string>& corrections)
      : object(object), data(data), corrections(corrections) {}

  template <typename T>
  void operator()(const IntegerMember<T>& member) const {
    const Json* v = Find(object, member.name);
    if (!v) return;
    Stored<T> value{};
    if (!ToInteger(*v, member.name, value))
      corrections.push_back(fmt::format("{0} {1} is out of range and became {2}", member.name, v->dump(), value));
    data.*member.field = static_cast<T>(value);
  }
  // A number that is not finite or does not fit the field (a hand-edited 1e39 for a float, or the
  // null an older build wrote for one) keeps the field's default instead of costing the career.
  template <typename T>
  void operator()(const RealMember<T>& member) const {
    const Json* v = Find(object, member.name);
    if (!v) return;
    T& field = data.*member.field;
    if (v->is_null()) {
      corrections.push_back(fmt::format("{0} was null and became {1}", member.name, field));
      return;
    }
    if (!v->is_number()) WrongType(member.name, "a number");
    double value = v->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
      corrections.push_back(fmt::format("{0} {1} is out of range and became {2}", member.name, value, field));
      return;
    }
    field = static_cast<T>(value);
  }
  void operator()(const PlainMember<bool>& member) const {
    if (const Json* v = Find(object, member.name)) {
      if (!v->is_boolean()) WrongType(member.name, "true or false");
      data.*member.field = v->get<bool>();
    }
  }
  void operator()(const PlainMember<std::string>& member) const {
    if (const Json* v = Find(object, member.name)) {
      if (v->is_null())
        (data.*member.field).clear();
      else if (v->is_string())
        data.*member.field = v->get<std::string>();
      else
        WrongType(member.name, "a string");
    }
  }
  void operator()(const PlainMember<std::vector<int>>& member) const {
    if (const Json* v = Find(object, member.name)) data.*member.field = IntArray(*v, member.name, corrections);
  }
  // The garage always has its twelve slots: extra entries are cut, missing ones are empty.
  template <std::size_t N>
  void operator()(const PlainMember<std::array<int, N>>& member) const {
    const Json* v = Find(object, member.name);
    if (!v) return;
    std::vector<int> levels = IntArray(*v, member.name, corrections);
    auto& slots = data.*member.field;
    slots.fill(0);
    for (std::size_t i = 0; i < levels.size() && i < N; ++i) slots[i] = levels[i];
    if (levels.size() != N)
      corrections.push_back(fmt::format("{0} had {1} entries instead of {2}", member.name, levels.size(), N));
  }
  void operator()(const PlainMember<std::optional<CarPurchaseRecorder>>& member) const {
    const Json* v = Find(object, member.name);
    if (!v || v->is_null()) return;
    if (!v->is_object()) WrongType(member.name, "an object");
    CarPurchaseRecorder recorder;
    if (const Json* keys = Find(*v, "keyList")) recorder.keyList = IntArray(*keys, "keyList", corrections);
    if (const Json* values = Find(*v, "valueList")) recorder.valueList = IntArray(*values, "valueList", corrections);
    recorder.OnAfterDeserialize();
    data.*member.field = std::move(recorder);
  }

 private:
  const Json& object;
  PersistenceData& data;
  std::vector<std::string>& corrections;
};

// JSON has no infinity or NaN (the library would write null, which the reader refuses as a
// number): a value that is not finite is written as the field's default.
template <typename TFloat>
TFloat FiniteOr(TFloat value, TFloat fallback) {
  return std::isfinite(value) ? value : fallback;
}

constexpr int kIndent = 4;

// One member per line, nested objects indented, lists on the line of their member: a long list
// of cars or purchase counts takes a few bytes per entry instead of a line each.
void WriteObject(const OrderedJson& object, int depth, std::string& out) {
  if (object.empty()) {
    out += "{}";
    return;
  }
  const std::string indent(static_cast<std::size_t>(kIndent * (depth + 1)), ' ');
  out += '{';
  bool first = true;
  for (const auto& [member, value] : object.items()) {
    out += first ? "\n" : ",\n";
    first = false;
    out += indent;
    out += OrderedJson(member).dump();
    out += ": ";
    if (value.is_object())
      WriteObject(value, depth + 1, out);
    else
      // A player name with broken UTF-8 is written with replacement characters instead of failing.
      out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  out += '\n';
  out.append(static_cast<std::size_t>(kIndent * depth), ' ');
  out += '}';
}
}  // namespace

std::string SaveFileCodec::ToJson(const PersistenceData& data) {
  OrderedJson j;
  const PersistenceData defaults;
  PersistenceDataMembers::ForEach([&](const auto& member) {
    OrderedJson& out = j[std::string(member.name)];
    const auto& value = data.*member.field;
    using Value = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::optional<CarPurchaseRecorder>>) {
      if (!value) {
        out = nullptr;
        return;
      }
      CarPurchaseRecorder recorder = *value;
      recorder.OnBeforeSerialize();
      out["keyList"] = recorder.keyList;
      out["valueList"] = recorder.valueList;
    } else if constexpr (std::is_floating_point_v<Value>) {
      out = FiniteOr(value, defaults.*member.field);
    } else if constexpr (std::is_enum_v<Value>) {
      out = static_cast<Stored<Value>>(value);
    } else {
      out = value;
    }
  });
  std::string out;
  WriteObject(j, 0, out);
  return out;
}

PersistenceData SaveFileCodec::FromJson(std::string_view json, std::vector<std::string>& corrections) {
  Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) throw std::invalid_argument("the save is not valid JSON");
  if (!root.is_object()) throw std::invalid_argument("the save is not a JSON object");
  PersistenceData data;
  PersistenceDataMembers::ForEach(MemberReader(root, data, corrections));
  return data;
}

void SaveFileCodec::Scramble(std::string& bytes, const SaveSettings::Key& key) {
  const SaveKey::Bytes& k = key.Reveal();
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ k[i % k.size()]);
}

std::string SaveFileCodec::Encode(const PersistenceData& data, const SaveSettings::Key& key) {
  std::string bytes = ToJson(data);
  Scramble(bytes, key);
  return bytes;
}

PersistenceData SaveFileCodec::Decode(std::string_view bytes, const SaveSettings::Key& key,
                                      std::vector<std::string>& corrections) {
  std::string text(bytes);
  Scramble(text, key);
  std::string_view json = text;
  // A byte-order mark is not written, but an edited file may carry one.
  if (json.starts_with("\xEF\xBB\xBF")) json.remove_prefix(3);
  return FromJson(json, corrections);
}

}  // namespace game
