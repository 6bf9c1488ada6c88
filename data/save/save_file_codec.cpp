#include "data/save/save_file_codec.h"

#include <fmt/format.h>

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
  explicit MemberReader(const Json& object) : object(object) {}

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
  template <typename TFloat>
  void Number(const char* member, TFloat& field) const {
    if (const Json* v = Find(member)) {
      if (!v->is_number()) WrongType(member, "a number");
      field = static_cast<TFloat>(v->get<double>());
    }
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
};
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
  j["aiForwardSpeed"] = data.aiForwardSpeed;
  j["guideStep"] = data.guideStep;
  j["extraCarLevels"] = data.extraCarLevels;
  j["soundEnable"] = data.soundEnable;
  j["vibrationEnable"] = data.vibrationEnable;
  j["lastLeaveGameUTCTime"] = data.lastLeaveGameUTCTime;
  j["luckyWheelPlayedCount"] = data.luckyWheelPlayedCount;
  j["luckyWheelTodayWatchAdRemainedCount"] = data.luckyWheelTodayWatchAdRemainedCount;
  j["luckyWheelLastDrawDateTime"] = data.luckyWheelLastDrawDateTime;
  j["isAdsRemoved"] = data.isAdsRemoved;
  j["graphicQuality"] = static_cast<int>(data.graphicQuality);
  j["lastGetFreeDiamondUtcTime"] = data.lastGetFreeDiamondUtcTime;
  j["freeDiamondGetTimes"] = data.freeDiamondGetTimes;
  // A player name with broken UTF-8 is written with replacement characters instead of failing.
  return j.dump(4, ' ', false, Json::error_handler_t::replace);
}

PersistenceData SaveFileCodec::FromJson(std::string_view json, std::vector<std::string>& corrections) {
  Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) throw std::invalid_argument("the save is not valid JSON");
  if (!root.is_object()) throw std::invalid_argument("the save is not a JSON object");
  PersistenceData data;
  MemberReader read(root);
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
    MemberReader lists(*v);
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
