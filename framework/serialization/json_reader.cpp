/*
 * Turns the bytes of an authored JSON file into typed C++ values and stops at the first thing that
 * does not fit. ParseJsonFile checks the encoding and builds the JSON tree. A JsonFieldReader then
 * wraps one object of that tree, Take looks up a member and notes its name, and a ReadScalar
 * overload checks the type before converting. Finish compares the noted names with the members
 * present, so it belongs after the last field read. The errors thrown here are
 * std::invalid_argument, with text that starts with the context.
 */
#include "framework/serialization/json_reader.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>

namespace framework {

void JsonValueContext::Fail(std::string_view expected) const {
  throw std::invalid_argument(fmt::format("{0}: field '{1}' must be {2}", context, field, expected));
}

// With context "a.json" and field "keys[2]" this gives "a.json/keys[2]", so the path grows by one
// step for each level of nesting.
std::string JsonValueContext::Nested() const { return fmt::format("{0}/{1}", context, field); }

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {
  if (!object_.is_object()) throw std::invalid_argument(fmt::format("{0}: must be a JSON object", context_));
}

// The returned pointer leads into the caller's object, so it is good only while that object lives
// unchanged. Null means absent, which Field turns into "keep the default"; a JSON null that is
// present still returns a pointer and counts as consumed.
const nlohmann::json* JsonFieldReader::Take(std::string_view name) {
  auto it = object_.find(name);
  if (it == object_.end()) return nullptr;
  consumed_.emplace(name);
  return &*it;
}

// Does not mark the name as consumed: a member that is only tested here still makes Finish throw.
bool JsonFieldReader::Has(std::string_view name) const { return object_.contains(name); }

void JsonFieldReader::MissingField(std::string_view name) const {
  throw std::invalid_argument(fmt::format("{0}: missing required field '{1}'", context_, name));
}

void JsonFieldReader::Finish() const {
  for (const auto& [key, value] : object_.items()) {
    if (!consumed_.contains(key)) throw std::invalid_argument(fmt::format("{0}: unknown field '{1}'", context_, key));
  }
}

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t FindInvalidUtf8(std::string_view s) {
  // The result is the offset of the lead byte of the first bad sequence, or npos when there is
  // none, as for empty input. Example: C3 A9 has length 2 and starts with cp = 3, then (3 << 6) |
  // 0x29 = 0xE9, which is accepted.
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07;
    } else {
      // A continuation byte with no lead before it (0x80 to 0xBF), or 0xF8 and above, which start
      // no sequence.
      return i;
    }
    // Must come before the loop, which reads s[i + k] without a bounds check; a sequence cut off
    // by the end of the input stops here.
    if (i + len > s.size()) return i;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The smallest code point that needs this length. C0 80 decodes to 0, below 0x80, so it is
    // rejected as overlong. Lead bytes F5 to F7 pass the mask test above and are caught by the
    // upper limit.
    const std::uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += len;
  }
  return std::string_view::npos;
}

}  // namespace

nlohmann::json ParseJsonFile(std::string_view bytes, const std::string& context) {
  // A leading byte order mark is dropped first, so byte positions in the errors below count from
  // the byte after it.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (const std::size_t bad = FindInvalidUtf8(bytes); bad != std::string_view::npos)
    throw std::invalid_argument(fmt::format("{0}: not valid UTF-8 at byte {1}", context, bad));
  try {
    // parse_error derives from json::exception, so its handler has to stay first; it alone has the
    // byte position.
    return nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw std::invalid_argument(fmt::format("{0}: invalid JSON at byte {1}: {2}", context, e.byte, e.what()));
  } catch (const nlohmann::json::exception& e) {  // a number too large for a double: out_of_range
    throw std::invalid_argument(fmt::format("{0}: invalid JSON: {1}", context, e.what()));
  }
}

nlohmann::json ParseJsonFile(std::span<const std::uint8_t> bytes, const std::string& context) {
  return ParseJsonFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), context);
}

namespace json_detail {

std::string EnumChoices(const std::vector<std::string_view>& names) {
  return fmt::format("one of {0}", fmt::join(names, ", "));
}

void ReadScalar(const nlohmann::json& v, bool& out, const JsonValueContext& w) {
  if (!v.is_boolean()) w.Fail("a boolean");
  out = v.get<bool>();
}

namespace {

template <typename I>
I ReadInteger(const nlohmann::json& v, const JsonValueContext& w) {
  // is_number_integer() is also true for unsigned values, so this test must come first. Otherwise
  // a number above the int64 maximum would be read as signed and could slip past the range check.
  // For int, 3000000000 fails here because it exceeds 2147483647.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) w.Fail("an integer in range");
    return static_cast<I>(u);
  }
  if (v.is_number_integer()) {
    const auto s = v.get<std::int64_t>();
    if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) w.Fail("an integer in range");
    return static_cast<I>(s);
  }
  // Reached by non-numbers and by numbers written with a fraction or exponent: 2.0 is stored as
  // floating point and is refused.
  w.Fail("an integer");
}

double ReadNumber(const nlohmann::json& v, const JsonValueContext& w) {
  if (!v.is_number()) w.Fail("a number");
  return v.get<double>();
}

// Vectors read from [x, y, ...] or {"x": .., "y": .., ...} with exactly the components of their size.
template <int N>
glm::vec<N, float> ReadVector(const nlohmann::json& v, const JsonValueContext& w) {
  static constexpr const char* names[] = {"x", "y", "z", "w"};
  const std::string expected =
      fmt::format("a {0}-vector ([{1}] or {{\"{2}\": ...}})", N,
                  fmt::join(std::span(names, N), ", "), fmt::join(std::span(names, N), "\", \""));
  glm::vec<N, float> out{};
  if (v.is_array()) {
    if (v.size() != static_cast<std::size_t>(N)) w.Fail(expected);
    for (int i = 0; i < N; ++i) {
      if (!v[i].is_number()) w.Fail(expected);
      out[i] = v[i].get<float>();
    }
  } else if (v.is_object()) {
    // Exactly N members, with each of the N names found below, leaves no room for an unknown one.
    if (v.size() != static_cast<std::size_t>(N)) w.Fail(expected);
    for (int i = 0; i < N; ++i) {
      auto it = v.find(names[i]);
      if (it == v.end() || !it->is_number()) w.Fail(expected);
      out[i] = it->get<float>();
    }
  } else {
    w.Fail(expected);
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view ColorExpected = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1)";

}  // namespace

void ReadScalar(const nlohmann::json& v, int& out, const JsonValueContext& w) { out = ReadInteger<int>(v, w); }
void ReadScalar(const nlohmann::json& v, std::int64_t& out, const JsonValueContext& w) {
  out = ReadInteger<std::int64_t>(v, w);
}
void ReadScalar(const nlohmann::json& v, float& out, const JsonValueContext& w) {
  const double d = ReadNumber(v, w);
  // Compared as a double, before narrowing, because converting an out-of-range double to float is
  // undefined behaviour. 1e39 fails here.
  if (std::abs(d) > std::numeric_limits<float>::max()) w.Fail("a number in float range");
  out = static_cast<float>(d);
}
void ReadScalar(const nlohmann::json& v, double& out, const JsonValueContext& w) { out = ReadNumber(v, w); }
void ReadScalar(const nlohmann::json& v, std::string& out, const JsonValueContext& w) {
  if (!v.is_string()) w.Fail("a string");
  out = v.get<std::string>();
}
void ReadScalar(const nlohmann::json& v, engine::Vector2& out, const JsonValueContext& w) { out = ReadVector<2>(v, w); }
void ReadScalar(const nlohmann::json& v, engine::Vector3& out, const JsonValueContext& w) { out = ReadVector<3>(v, w); }

void ReadScalar(const nlohmann::json& v, engine::Vector4& out, const JsonValueContext& w) {
  if (v.is_string()) {
    // "#RRGGBB" or "#RRGGBBAA": the way colours are written by hand.
    const auto& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') w.Fail(ColorExpected);
    // Alpha starts at 1, so the six-digit form is opaque; only the eight-digit form runs a fourth
    // round that overwrites it. "#FF8000" gives 1, 128/255 (about 0.502), 0 and 1.
    engine::Color c{0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) w.Fail(ColorExpected);
      c[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = c;
    return;
  }
  if (v.is_array()) {
    if (v.size() != 4) w.Fail(ColorExpected);
    engine::Vector4 c{};
    for (int i = 0; i < 4; ++i) {
      if (!v[i].is_number()) w.Fail(ColorExpected);
      c[i] = v[i].get<float>();
    }
    out = c;
    return;
  }
  // Objects with x, y, z and w are read here, and any remaining kind of value fails with the
  // vector message.
  out = ReadVector<4>(v, w);
}

#ifdef TY_JSON_HAS_ANIMATION_CURVE
// A curve is its list of keys, each {"time", "value", "inTangent", "outTangent"} (tangents default
// to 0) or the short form [time, value].
void ReadScalar(const nlohmann::json& v, engine::AnimationCurve& out, const JsonValueContext& w) {
  constexpr std::string_view expected =
      "an animation curve (a list of keys {\"time\", \"value\", \"inTangent\", \"outTangent\"} or [time, value])";
  if (!v.is_array()) w.Fail(expected);
  std::vector<engine::Keyframe> keys;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Names the single key in errors, such as field 'curve[1]'; the object form below builds the
    // same place as a nested path, "a.json/curve[1]".
    const JsonValueContext at{w.context, w.field + "[" + std::to_string(i) + "]"};
    engine::Keyframe key;
    const nlohmann::json& k = v[i];
    if (k.is_array()) {
      if (k.size() != 2 || !k[0].is_number() || !k[1].is_number()) at.Fail("a key [time, value]");
      key.time = k[0].get<float>();
      key.value = k[1].get<float>();
    } else if (k.is_object()) {
      JsonFieldReader reader(k, w.Nested() + "[" + std::to_string(i) + "]");
      reader.Required("time", key.time);
      reader.Required("value", key.value);
      reader.Field("inTangent", key.inTangent);
      reader.Field("outTangent", key.outTangent);
      reader.Finish();
    } else {
      at.Fail(expected);
    }
    // Checks against all earlier keys, since the list need not be sorted by time. The times are
    // already floats, so 0.1 and 0.10000000001 count as the same.
    for (const auto& earlier : keys)
      if (earlier.time == key.time) at.Fail("a key at a time no other key of the curve has");
    keys.push_back(key);
  }
  // Assigned only once all keys have passed, so a failure leaves the caller's curve as it was.
  out = engine::AnimationCurve(std::move(keys));
}
#endif

}  // namespace json_detail
}  // namespace framework
