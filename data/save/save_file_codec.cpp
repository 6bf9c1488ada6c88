#include "data/save/save_file_codec.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {
namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

[[noreturn]] void WrongType(const char* member, const char* expected) {
  throw std::invalid_argument(fmt::format("save member \"{0}\" is not {1}", member, expected));
}

// Reads member into field when present; a present member of the wrong type is a broken file.
class MemberReader {
 public:
  MemberReader(const Json& object, std::vector<std::string>& corrections) : object(object), corrections(corrections) {}

  const Json* Find(const char* member) const {
    auto it = object.find(member);
    return it == object.end() ? nullptr : &*it;
  }

  template <typename TInt>
  static TInt ToInteger(const Json& v, const char* member) {
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<TInt>::max())) return static_cast<TInt>(u);
    } else if (v.is_number_integer()) {
      auto i = v.get<std::int64_t>();
      if (i >= static_cast<std::int64_t>(std::numeric_limits<TInt>::min()) &&
          i <= static_cast<std::int64_t>(std::numeric_limits<TInt>::max()))
        return static_cast<TInt>(i);
    }
    WrongType(member, "an integer in range");
  }

  template <typename TInt>
  void Integer(const char* member, TInt& field) const {
    if (const Json* v = Find(member)) field = ToInteger<TInt>(*v, member);
  }
  // A number that is not finite or does not fit the field (a hand-edited 1e39 for a float, or the
  // null an older build wrote for one) keeps the field's default instead of costing the career.
  template <typename TFloat>
  void Number(const char* member, TFloat& field) const {
    const Json* v = Find(member);
    if (!v) return;
    if (v->is_null()) {
      corrections.push_back(fmt::format("{0} was null and became {1}", member, field));
      return;
    }
    if (!v->is_number()) WrongType(member, "a number");
    double value = v->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<TFloat>::max())) {
      corrections.push_back(fmt::format("{0} {1} is out of range and became {2}", member, value, field));
      return;
    }
    field = static_cast<TFloat>(value);
  }
  void Bool(const char* member, bool& field) const {
    if (const Json* v = Find(member)) {
      if (!v->is_boolean()) WrongType(member, "true or false");
      field = v->get<bool>();
    }
  }
  void String(const char* member, std::string& field) const {
    if (const Json* v = Find(member)) {
      if (v->is_null())
        field.clear();
      else if (v->is_string())
        field = v->get<std::string>();
      else
        WrongType(member, "a string");
    }
  }
  static std::vector<int> IntArray(const Json& v, const char* member) {
    if (!v.is_array()) WrongType(member, "an array of integers");
    std::vector<int> values;
    values.reserve(v.size());
    for (const Json& e : v) values.push_back(ToInteger<int>(e, member));
    return values;
  }
  void IntList(const char* member, std::vector<int>& field) const {
    if (const Json* v = Find(member)) field = IntArray(*v, member);
  }

 private:
  const Json& object;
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
  j["totalGameTime"] = data.totalGameTime;
  j["gameLaunchTimes"] = data.gameLaunchTimes;
  j["raceLevel"] = data.raceLevel;
  j["playerLevel"] = data.playerLevel;
  j["coinCount"] = data.coinCount;
  j["totalCoinCountInHistory"] = data.totalCoinCountInHistory;
  j["diamondCount"] = data.diamondCount;
  j["exp"] = data.exp;
  j["slotCarLevels"] = data.slotCarLevels;
  j["giftBoxOnSlotIndexList"] = data.giftBoxOnSlotIndexList;
  j["maxUnlockCarLevel"] = data.maxUnlockCarLevel;
  j["currentSelectedCarLevel"] = data.currentSelectedCarLevel;
  if (data.carPurchaseRecorder) {
    CarPurchaseRecorder recorder = *data.carPurchaseRecorder;
    recorder.OnBeforeSerialize();
    OrderedJson r;
    r["keyList"] = recorder.keyList;
    r["valueList"] = recorder.valueList;
    j["carPurchaseRecorder"] = r;
  } else {
    j["carPurchaseRecorder"] = nullptr;
  }
  j["playerName"] = data.playerName;
  const PersistenceData defaults;
  j["aiForwardSpeed"] = FiniteOr(data.aiForwardSpeed, defaults.aiForwardSpeed);
  j["guideStep"] = data.guideStep;
  j["extraCarLevels"] = data.extraCarLevels;
  j["soundEnable"] = data.soundEnable;
  j["musicVolume"] = FiniteOr(data.musicVolume, defaults.musicVolume);
  j["vibrationEnable"] = data.vibrationEnable;
  j["lastLeaveGameUTCTime"] = FiniteOr(data.lastLeaveGameUTCTime, defaults.lastLeaveGameUTCTime);
  j["luckyWheelPlayedCount"] = data.luckyWheelPlayedCount;
  j["luckyWheelTodayWatchAdRemainedCount"] = data.luckyWheelTodayWatchAdRemainedCount;
  j["luckyWheelLastDrawDateTime"] = data.luckyWheelLastDrawDateTime;
  j["isAdsRemoved"] = data.isAdsRemoved;
  j["graphicQuality"] = static_cast<int>(data.graphicQuality);
  j["lastGetFreeDiamondUtcTime"] = FiniteOr(data.lastGetFreeDiamondUtcTime, defaults.lastGetFreeDiamondUtcTime);
  j["freeDiamondGetTimes"] = data.freeDiamondGetTimes;
  std::string out;
  WriteObject(j, 0, out);
  return out;
}

PersistenceData SaveFileCodec::FromJson(std::string_view json, std::vector<std::string>& corrections) {
  Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) throw std::invalid_argument("the save is not valid JSON");
  if (!root.is_object()) throw std::invalid_argument("the save is not a JSON object");
  PersistenceData data;
  MemberReader read(root, corrections);
  read.Integer("totalGameTime", data.totalGameTime);
  read.Integer("gameLaunchTimes", data.gameLaunchTimes);
  read.Integer("raceLevel", data.raceLevel);
  read.Integer("playerLevel", data.playerLevel);
  read.String("coinCount", data.coinCount);
  read.String("totalCoinCountInHistory", data.totalCoinCountInHistory);
  read.Integer("diamondCount", data.diamondCount);
  read.String("exp", data.exp);
  if (const Json* v = read.Find("slotCarLevels")) {
    // The garage always has twelve slots: extra entries are cut, missing ones are empty.
    std::vector<int> levels = MemberReader::IntArray(*v, "slotCarLevels");
    data.slotCarLevels.fill(0);
    for (std::size_t i = 0; i < levels.size() && i < data.slotCarLevels.size(); ++i) data.slotCarLevels[i] = levels[i];
    if (levels.size() != data.slotCarLevels.size())
      corrections.push_back(fmt::format("slotCarLevels had {0} entries instead of {1}", levels.size(),
                                        data.slotCarLevels.size()));
  }
  read.IntList("giftBoxOnSlotIndexList", data.giftBoxOnSlotIndexList);
  read.Integer("maxUnlockCarLevel", data.maxUnlockCarLevel);
  read.Integer("currentSelectedCarLevel", data.currentSelectedCarLevel);
  if (const Json* v = read.Find("carPurchaseRecorder"); v && !v->is_null()) {
    if (!v->is_object()) WrongType("carPurchaseRecorder", "an object");
    CarPurchaseRecorder recorder;
    MemberReader lists(*v, corrections);
    lists.IntList("keyList", recorder.keyList);
    lists.IntList("valueList", recorder.valueList);
    recorder.OnAfterDeserialize();
    data.carPurchaseRecorder = std::move(recorder);
  }
  read.String("playerName", data.playerName);
  read.Number("aiForwardSpeed", data.aiForwardSpeed);
  read.Integer("guideStep", data.guideStep);
  read.IntList("extraCarLevels", data.extraCarLevels);
  read.Bool("soundEnable", data.soundEnable);
  read.Number("musicVolume", data.musicVolume);
  read.Bool("vibrationEnable", data.vibrationEnable);
  read.Number("lastLeaveGameUTCTime", data.lastLeaveGameUTCTime);
  read.Integer("luckyWheelPlayedCount", data.luckyWheelPlayedCount);
  read.Integer("luckyWheelTodayWatchAdRemainedCount", data.luckyWheelTodayWatchAdRemainedCount);
  read.String("luckyWheelLastDrawDateTime", data.luckyWheelLastDrawDateTime);
  read.Bool("isAdsRemoved", data.isAdsRemoved);
  int quality = static_cast<int>(data.graphicQuality);
  read.Integer("graphicQuality", quality);
  data.graphicQuality = static_cast<GraphicQuality>(quality);
  read.Number("lastGetFreeDiamondUtcTime", data.lastGetFreeDiamondUtcTime);
  read.Integer("freeDiamondGetTimes", data.freeDiamondGetTimes);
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
