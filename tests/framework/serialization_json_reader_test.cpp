/*
 * Feeds small JSON texts through JsonFieldReader into plain structs and checks the values, the
 * error messages and the state left after a failure. Sample and Entry each list their fields in a
 * Read method, and ReadSample parses a text and lets the reader call it. ErrorOf runs the same
 * path and turns a thrown std::invalid_argument into text, so the error cases fit in one table.
 * The last test drives a reader directly, to look at one field after a failed read.
 */
#include <gtest/gtest.h>

#include "framework/serialization/json_reader.h"

namespace {

using framework::JsonFieldReader;
using nlohmann::json;

enum class Lane { Left, Middle, Right };
// The unnamed Lane argument just selects the overload by type. The array is static, so the
// returned span stays valid after the call.
[[maybe_unused]] std::span<const framework::EnumName<Lane>> EnumNames(Lane) {
  static constexpr framework::EnumName<Lane> names[] = {
      {Lane::Left, "Left"}, {Lane::Middle, "Middle"}, {Lane::Right, "Right"}};
  return names;
}

struct Entry {
  int combo = 0;
  engine::Color color = engine::Colors::White;
  void Read(JsonFieldReader& r) {
    r.Field("combo", combo);
    r.Field("color", color);
  }
};

// Most defaults differ from zero or empty, so a field the reader wrongly resets shows up as a
// changed value.
struct Sample {
  bool flag = true;
  int count = 7;
  std::int64_t big = 0;
  float speed = 1.5f;
  std::string name = "default";
  std::vector<int> levels;
  std::array<float, 3> weights{1, 2, 3};
  engine::Vector3 offset{};
  Lane lane = Lane::Middle;
  std::vector<Entry> entries;
  Entry single;
  void Read(JsonFieldReader& r) {
    r.Field("flag", flag);
    // Without "count" the read fails, so error cases about another field of the object carry
    // "count": 1 to reach the fault they test.
    r.Required("count", count);
    r.Field("big", big);
    r.Field("speed", speed);
    r.Field("name", name);
    r.Field("levels", levels);
    r.Field("weights", weights);
    r.Field("offset", offset);
    r.Field("lane", lane);
    r.Field("entries", entries);
    r.Field("single", single);
  }
};

Sample ReadSample(const std::string& text) {
  Sample s;
  framework::ReadJsonObject(framework::ParseJsonFile(text, "Setting/Sample.asset"), "Setting/Sample.asset", s);
  return s;
}

// Another exception type passes through and fails the test. The fallback text matches no expected
// message.
std::string ErrorOf(const std::string& text) {
  try {
    ReadSample(text);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "<no error>";
}

TEST(JsonFieldReader, ReadsEveryKindAndKeepsDefaultsOfAbsentFields) {
  const Sample s = ReadSample(R"({
    "count": 3, "big": 12345678901, "levels": [1, 2], "weights": [0.5, 0, 4],
    "offset": {"x": 1, "y": 2, "z": 3}, "lane": "Right",
    "entries": [{"combo": 2, "color": "#FF000080"}, {"color": [0, 1, 0, 1]}]
  })");
  EXPECT_TRUE(s.flag);
  EXPECT_EQ(s.count, 3);
  // 12345678901 does not fit in 32 bits, so a reader that narrowed the value would fail here.
  EXPECT_EQ(s.big, 12345678901);
  EXPECT_FLOAT_EQ(s.speed, 1.5f);
  EXPECT_EQ(s.name, "default");
  EXPECT_EQ(s.levels, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.weights, (std::array<float, 3>{0.5f, 0, 4}));
  EXPECT_EQ(s.offset, engine::Vector3(1, 2, 3));
  EXPECT_EQ(s.lane, Lane::Right);
  ASSERT_EQ(s.entries.size(), 2u);
  EXPECT_EQ(s.entries[0].combo, 2);
  // The last two hex digits are alpha: 80 is 128, giving 128 / 255, about 0.502.
  EXPECT_NEAR(s.entries[0].color.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(s.entries[0].color.r, 1.0f);
  EXPECT_EQ(s.entries[1].combo, 0);
  EXPECT_EQ(s.entries[1].color, engine::Colors::Green);
  // "single" is absent from the text, so the nested struct keeps its own defaults too.
  EXPECT_EQ(s.single.color, engine::Colors::White);
}

TEST(JsonFieldReader, ErrorsNameTheFileTheNestedPathAndTheField) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"count": 1, "speeed": 2})", "Setting/Sample.asset: unknown field 'speeed'"},
      {R"({})", "Setting/Sample.asset: missing required field 'count'"},
      {R"({"count": "3"})", "Setting/Sample.asset: field 'count' must be an integer"},
      {R"({"count": 1.5})", "Setting/Sample.asset: field 'count' must be an integer"},
      {R"({"count": 3000000000})", "Setting/Sample.asset: field 'count' must be an integer in range"},
      {R"({"count": 1, "flag": 1})", "Setting/Sample.asset: field 'flag' must be a boolean"},
      {R"({"count": 1, "name": null})", "Setting/Sample.asset: field 'name' must be a string"},
      {R"({"count": 1, "levels": [1, "x"]})", "Setting/Sample.asset: field 'levels[1]' must be an integer"},
      {R"({"count": 1, "weights": [1, 2]})", "Setting/Sample.asset: field 'weights' must be a list of 3 values"},
      {R"({"count": 1, "lane": "Up"})", "Setting/Sample.asset: field 'lane' must be one of Left, Middle, Right"},
      {R"({"count": 1, "entries": [{}, {"combo": true}]})",
       "Setting/Sample.asset/entries[1]: field 'combo' must be an integer"},
      {R"({"count": 1, "single": {"colour": "#fff"}})", "Setting/Sample.asset/single: unknown field 'colour'"},
      {R"({"count": 1, "single": {"color": "#12345"}})", "Setting/Sample.asset/single: field 'color' must be a colour"},
      {R"({"count": 1, "offset": [1, 2]})", "Setting/Sample.asset: field 'offset' must be a 3-vector"},
      {R"({"count": 1, "offset": {"x": 1, "y": 2, "w": 3}})", "Setting/Sample.asset: field 'offset' must be a 3-vector"},
      {R"([1, 2])", "Setting/Sample.asset: must be a JSON object"},
      {R"({"count": 1,})", "Setting/Sample.asset: invalid JSON"},
      {"{\"count\": 1, \"name\": \"\xC3\x28\"}", "Setting/Sample.asset: not valid UTF-8 at byte 22"},
  };
  // Messages are compared as prefixes, so the reader may add details after them, such as a
  // parser's own text. In the last case the byte offset counts from zero: 22 bytes precede \xC3,
  // which needs a continuation byte that \x28 is not.
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.json);
    EXPECT_TRUE(error.starts_with(c.message)) << c.json << "\n  got: " << error;
  }
}

TEST(JsonFieldReader, AFailedReadLeavesTheTargetUnchanged) {
  Sample s;
  // The first element, 1, is valid and the second is not. Keeping {9} shows that elements are not
  // written to the target as they are read.
  s.levels = {9};
  const json object = json::parse(R"({"levels": [1, "x"]})");
  JsonFieldReader r(object, "ctx");
  EXPECT_THROW(r.Field("levels", s.levels), std::invalid_argument);
  EXPECT_EQ(s.levels, std::vector<int>{9});
}

}  // namespace
