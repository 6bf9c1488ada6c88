// Operations of the settings assets: GameSetting's lookups, the road style choices, the car's
// overrides, the local region and the secrets.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/game_exception.h"
#include "core/settings/advertisement_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/match_camera_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/save_file_setting.h"
#include "core/settings/sound_resource_set.h"
#include "engine/app/application.h"
#include "engine/core/random.h"
#include "framework/serialization/json_reader.h"

namespace {

// Reads the JSON over a default-constructed T, so a field the text leaves out keeps its default
// where the schema allows that. The path is only a label here; no file is opened, but error
// messages quote it.
template <typename T>
T Parse(const std::string& text) {
  T value;
  framework::ReadJsonObject(nlohmann::json::parse(text), "Setting/Test.asset", value);
  return value;
}

std::string GameExceptionOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const game::GameException& e) {
    return e.what();
  }
  return "<none>";
}

TEST(GameSetting, LookupsWalkTheirThresholdsInOrder) {
  // The empty objects each add one entry made of default values, which the airdrop and diamond
  // checks below rely on.
  const auto s = Parse<game::GameSetting>(R"({
    "roadWidth": 9,
    "firePathColorConfigs": [{"combo": 2, "color": "#FF0000"}, {"combo": 5, "color": "#0000FF"}],
    "comboCoinRewardMultipliers": [1, 3, 7],
    "airDropRewardCarLevelConfigs": [{}],
    "freeDiamondConfigs": [{}]
  })");
  EXPECT_FLOAT_EQ(s.RoadHalfWidth(), 4.5f);
  // The first entry whose combo is not below the argument wins: 0 and 2 stop at the entry for 2, 3
  // goes on to the one for 5, and 6 finds none and throws.
  EXPECT_EQ(s.GetFirePathColor(0), engine::Colors::Red);
  EXPECT_EQ(s.GetFirePathColor(2), engine::Colors::Red);
  EXPECT_EQ(s.GetFirePathColor(3), engine::Colors::Blue);
  EXPECT_EQ(GameExceptionOf([&] { s.GetFirePathColor(6); }), "无法找到合适的火焰路径颜色. combo: 6");

  // Combo n reads the n-th multiplier counted from 1, so 2 gives 3 and 3 gives 7. Combos 0 and 4
  // fall outside the list and give a plain 1.
  EXPECT_EQ(s.GetComboCoinMultiplier(0), 1);
  EXPECT_EQ(s.GetComboCoinMultiplier(2), 3);
  EXPECT_EQ(s.GetComboCoinMultiplier(3), 7);
  EXPECT_EQ(s.GetComboCoinMultiplier(4), 1);

  // The default airdrop entry (34, 6) with the default minimum level 2.
  EXPECT_EQ(s.GetAirDropRewardCarLevel(5), 2);
  // The entry takes 6 off the player's level: 20 gives 14. Level 5 would give -1 and is raised to
  // the minimum of 2.
  EXPECT_EQ(s.GetAirDropRewardCarLevel(20), 14);
  // Past the last entry the last entry still gives the level, so a won gift box always has a car.
  EXPECT_EQ(s.GetAirDropRewardCarLevel(35), 29);
  EXPECT_EQ(s.GetAirDropRewardCarLevel(400), 394);
  // With no entries at all there is no last one to fall back on, so the lookup throws.
  EXPECT_EQ(GameExceptionOf([] { game::GameSetting().GetAirDropRewardCarLevel(1); }),
            "GameSetting 没有添加空投车辆等级配置");

  // The default free diamond entry (1, 10 s, 10 diamonds).
  EXPECT_EQ(s.GetFreeDiamondReward(1).diamonds, 10);
  EXPECT_EQ(s.GetFreeDiamondReward(1).seconds, 10);
  EXPECT_EQ(GameExceptionOf([&] { s.GetFreeDiamondReward(2); }), "无法计算免费钻石获取2次时的钻石数量");
}

TEST(RoadEntityNameSet, StylesWrapAndCurvesAreRandomWithinInclusiveBounds) {
  auto set = Parse<game::RoadEntityNameSet>(R"({"allRoadStyleSetList": [
    {"styleName": "A", "straightRoadNameList": ["S"], "finishLineRoadNameList": ["F"],
     "horizontalCurveRoadInfoList": [{"roadEntityName": "L30", "roadCurveAngle": -30},
                                     {"roadEntityName": "R30", "roadCurveAngle": 30},
                                     {"roadEntityName": "R60", "roadCurveAngle": 60}],
     "verticalCurveRoadInfoList": [{"roadEntityName": "Up", "roadCurveAngle": 15}]},
    {"styleName": "B", "straightRoadNameList": ["S"], "finishLineRoadNameList": ["F"]}
  ]})");
  // The style index wraps around the two styles, below zero too: 2 is A again and -1 is B. The
  // name returned is prefixed with the style's name.
  EXPECT_EQ(set.GetRandomStraightRoadName(0), "A/S");
  EXPECT_EQ(set.GetRandomFinishLineRoadName(1), "B/F");
  EXPECT_EQ(set.GetRandomStraightRoadName(2), "A/S");
  EXPECT_EQ(set.GetRandomStraightRoadName(-1), "B/S");

  // A fixed seed makes the 40 draws repeatable, so the check that both bends turn up cannot fail
  // by chance.
  engine::Random::InitState(7);
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    float angle = 0;
    // The range 0 to 60 shuts out L30 and includes R60, which sits right on the bound. The chosen
    // bend's angle comes back through the last argument.
    const std::string name = set.GetHorizontalCurveRoadName(0, 0, 60, angle);
    EXPECT_TRUE(name == "A/R30" || name == "A/R60") << name;
    EXPECT_FLOAT_EQ(angle, name == "A/R30" ? 30.0f : 60.0f);
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 2u) << "the choice is random, not the first in authored order";

  float angle = 0;
  // Style A's only vertical bend is 15, outside -30 to 0.
  EXPECT_EQ(GameExceptionOf([&] { set.GetVerticalCurveRoadName(0, -30, 0, angle); }),
            "找不到符合条件的竖直弯道： min angle: -30, max angle: 0");
  // Style B lists no bends, which gives the same kind of error as bends that do not fit.
  EXPECT_EQ(GameExceptionOf([&] { set.GetHorizontalCurveRoadName(1, -60, 60, angle); }),
            "找不到符合条件的水平弯道： min angle: -60, max angle: 60");
  EXPECT_THROW(game::RoadEntityNameSet().GetRandomStraightRoadName(0), game::GameException);
}

TEST(CarSetting, OverridesReplaceTheAuthoredValues) {
  auto car = Parse<game::CarSetting>(R"({"forwardSpeed": 20, "sideMaxSpeedToForwardSpeedRatio": 0.2,
    "beginDriftAnimationCurve": [[0, 0], {"time": 1, "value": 1, "inTangent": 0}]})");
  EXPECT_FLOAT_EQ(car.ForwardSpeed(), 20);
  EXPECT_FLOAT_EQ(car.GetSideMaxSpeed(20), 4);
  // 2 * 0.2 is 0.4, but the side speed does not drop below 1. At speed 20 the ratio applies as it
  // is and gives 4.
  EXPECT_FLOAT_EQ(car.GetSideMaxSpeed(2), 1);
  // A curve key may be written as a [time, value] pair or as an object; both forms count.
  EXPECT_EQ(car.BeginDriftAnimationCurve().Length(), 2);
  car.SetOverrideForwardSpeed(70.0f);
  car.SetOverrideSideMaxSpeedRatio(0.1f);
  EXPECT_FLOAT_EQ(car.ForwardSpeed(), 70);
  EXPECT_FLOAT_EQ(car.GetSideMaxSpeed(70), 7);
  // Two keys at the same time are refused while parsing, and so is the ease number 32 on the next
  // line.
  EXPECT_THROW(Parse<game::CarSetting>(R"({"carLandShakeAnimationCurve": [[0, 0], [0, 1]]})"), std::invalid_argument);
  EXPECT_THROW(Parse<game::MatchCameraSetting>(R"({"beginFovEase": 32})"), std::invalid_argument);
}

TEST(RegionFlagSpriteNameSet, LocalRegionNeedsAFlag) {
  const auto set = Parse<game::RegionFlagSpriteNameSet>(R"({"regionFlagSpriteNames": ["hk", "de"]})");
  // English gives "us" although this set has no such flag, so "us" does not depend on the list.
  EXPECT_EQ(set.GetRegionForLanguage("English"), "us");
  EXPECT_EQ(set.GetRegionForLanguage("Czech"), "hk");
  EXPECT_EQ(set.GetRegionForLanguage("Greek"), "us");
  engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
  EXPECT_EQ(set.GetLocalRegion(), "de");
  // The system language is global state, so it is set back from German for the tests that follow.
  engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
  EXPECT_EQ(game::RegionFlagSpriteNameSet::CountryCodesSet().size(), 43u);
}

TEST(SettingSecrets, NeverFormatTheirValue) {
  const auto ads = Parse<game::AdvertisementSetting>(R"({"iosAppKey": "ios-key", "androidApplKey": "droid-key"})");
  EXPECT_EQ(fmt::format("{0}", ads.AppKey()), "***");
  // The key is chosen when AppKey is called, not while parsing: the same object gives the iOS key
  // on an iPhone and the Android key on the desktop.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhone);
  EXPECT_EQ(ads.AppKey().Reveal(), "ios-key");
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  EXPECT_EQ(ads.AppKey().Reveal(), "droid-key");
}

TEST(SaveFileSetting, ReadsFiveBytesAndNeverShowsThem) {
  // Ten hex digits in either case make five bytes, read in pairs from the left: 0a, Ff, 10, b7,
  // c9.
  const auto setting = Parse<game::SaveFileSetting>(R"({"key": "0aFf10b7c9"})");
  EXPECT_EQ(setting.Key().Reveal(), (game::SaveKey::Bytes{0x0A, 0xFF, 0x10, 0xB7, 0xC9}));
  EXPECT_EQ(fmt::format("{0}", setting.Key()), "***");
  std::ostringstream streamed;
  streamed << setting.Key();
  EXPECT_EQ(streamed.str(), "***");

  // A broken key is an error naming the file and the field, and the message never echoes it.
  for (const char* text : {R"({})", R"({"key": "0aFf10b7"})", R"({"key": "0aFf10b7c9d1"})", R"({"key": "0aFf10b7cZ"})",
                           R"({"key": 1234567890})", R"({"key": "0aFf10b7c9", "extra": 1})"}) {
    // The inputs are, in turn, no key, four bytes, six bytes, a digit that is not hex, a number
    // instead of a string, and a valid key beside an unknown field. The trace shows which one
    // failed.
    SCOPED_TRACE(text);
    try {
      Parse<game::SaveFileSetting>(text);
      // Not fatal, so the remaining inputs still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Setting/Test.asset"), std::string::npos) << message;
      // Each string key above starts with these eight digits, so one search covers them all.
      EXPECT_EQ(message.find("0aFf10b7"), std::string::npos) << message;
    }
  }
}

TEST(SoundResourceSet, ARepeatedIndexIsAnError) {
  const auto set = Parse<game::SoundResourceSet>(R"({"soundProperties": [{"index": 3, "clip": "A"}, {"index": 1}]})");
  ASSERT_NE(set.GetSoundProperty(3), nullptr);
  EXPECT_EQ(set.GetSoundProperty(3)->clip, "A");
  EXPECT_TRUE(set.GetSoundProperty(3)->canDuplicate);
  EXPECT_EQ(set.GetSoundProperty(2), nullptr);
  try {
    // The error blames the second entry, at zero-based position 1, not the first holder of the
    // index.
    Parse<game::SoundResourceSet>(R"({"soundProperties": [{"index": 3}, {"index": 3}]})");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Setting/Test.asset: field 'soundProperties[1]' repeats sound index 3");
  }
}

}  // namespace
