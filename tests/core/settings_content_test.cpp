// The shipped settings assets: each parses into its schema, and holds values the game can run on.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "core/settings/advertisement_setting.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/iap_setting.h"
#include "core/settings/match_camera_setting.h"
#include "core/settings/merge_car_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/report_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "core/settings/save_file_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/sound_resource_set.h"
#include "settings_test_support.h"

namespace {

// Reads a settings asset from the shipped content and parses it as T. A file that cannot be opened
// throws, just as a parse error does, so EXPECT_NO_THROW covers both. The name may contain a
// subfolder, as the sound sets do.
template <typename T>
std::shared_ptr<T> LoadShipped(const std::string& name) {
  const auto file = settings_test::ShippedContentDir() / "Setting" / name;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("missing shipped asset " + file.string());
  // The parentheses around the first iterator keep this from being read as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return game::ReadSettingAsset<T>(bytes, "Assets/Game/Setting/" + name);
}

// Each asset has its own expectation, so one broken file does not hide the next. The list is kept
// by hand, and a new asset needs a line here. Road, opponent and sound schemas each serve two
// files.
TEST(ShippedSettings, EveryAssetParsesIntoItsSchema) {
  EXPECT_NO_THROW(LoadShipped<game::GameSetting>("GameSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::RoadSetting>("NormalRoadSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::RoadSetting>("FirstLevelRoadSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::AiSetting>("FirstLevelAiSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::AiSetting>("NormalLevelAiSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::RoadEntityNameSet>("RoadEntityNameSet.asset"));
  EXPECT_NO_THROW(LoadShipped<game::RegionFlagSpriteNameSet>("RegionFlagSpriteNameSet.asset"));
  EXPECT_NO_THROW(LoadShipped<game::MergeCarSetting>("MergeCarSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::CarSetting>("AiCarSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::ReportSetting>("ReportSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::AdvertisementSetting>("AdvertisementSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::IAPSetting>("IAPSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::MatchCameraSetting>("MatchCameraSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::SaveFileSetting>("SaveFileSetting.asset"));
  EXPECT_NO_THROW(LoadShipped<game::SoundResourceSet>("SoundResourceSet/CommonSoundSet.asset"));
  EXPECT_NO_THROW(LoadShipped<game::SoundResourceSet>("SoundResourceSet/MainSoundSet.asset"));
}

TEST(ShippedSettings, TheSaveKeyIsTheOneExistingSavesWereWrittenWith) {
  // Changing it makes every player's save unreadable.
  EXPECT_EQ(LoadShipped<game::SaveFileSetting>("SaveFileSetting.asset")->Key().Reveal(),
            (game::SaveKey::Bytes{0x5A, 0xC3, 0x17, 0x8E, 0x3D}));
}

// Checks every road style against both road settings, since a style that suits one file's bend
// limits may have no fitting bend under the other's.
TEST(ShippedSettings, RoadStylesCanAlwaysBuildATrack) {
  auto names = LoadShipped<game::RoadEntityNameSet>("RoadEntityNameSet.asset");
  // Fatal, because with an empty list the style loop below would pass without checking anything.
  ASSERT_FALSE(names->AllRoadStyleSetList().empty());
  for (const char* file : {"NormalRoadSetting.asset", "FirstLevelRoadSetting.asset"}) {
    auto road = LoadShipped<game::RoadSetting>(file);
    // The track must have room for the straight start and for the largest number of bends of both
    // kinds together. With 3 start units and limits of 5 and 4 bends, it needs at least 12 units.
    EXPECT_GE(road->RoadUnitCount(), road->StriaghtRoadUnitAtStartLine() + road->HorizontalCurveRoadUnitMaxCount() +
                                         road->VerticalCurveRoadUnitMaxCount())
        << file;
    // The end index may equal the unit count but not pass it.
    EXPECT_LE(road->PlaneBoosterSpawnEndRoadUnitIndex(), road->RoadUnitCount()) << file;
    for (const auto& style : names->AllRoadStyleSetList()) {
      EXPECT_FALSE(style.StraightRoadNameList().empty()) << style.StyleName();
      EXPECT_FALSE(style.FinishLineRoadNameList().empty()) << style.StyleName();
      // The bend limits always leave [-M, 0] or [0, M] open, so each kind needs a bend of each
      // sign inside its limit, or generation can get stuck.
      const auto hasBend = [](const std::vector<game::CurveRoadInfo>& list, float lo, float hi) {
        // Both bounds are inclusive, so a bend of exactly the limit counts, and one of 0 degrees
        // would satisfy either side.
        for (const auto& info : list)
          if (info.roadCurveAngle >= lo && info.roadCurveAngle <= hi) return true;
        return false;
      };
      // The limits are magnitudes, negated below for the other direction. With h at 60, bends of
      // -30 and 30 pass, while 30 and 75 fail because nothing lies in [-60, 0].
      const float h = road->AllowedMaxHorizontalCurveRoadAngle(), v = road->AllowedMaxVerticalCurveRoadAngle();
      EXPECT_TRUE(hasBend(style.HorizontalCurveRoadInfoList(), -h, 0) && hasBend(style.HorizontalCurveRoadInfoList(), 0, h))
          << file << " " << style.StyleName();
      EXPECT_TRUE(hasBend(style.VerticalCurveRoadInfoList(), -v, 0) && hasBend(style.VerticalCurveRoadInfoList(), 0, v))
          << file << " " << style.StyleName();
    }
  }
}

TEST(ShippedSettings, GameSettingLookupsCoverEveryCaseTheGameAsksFor) {
  auto setting = LoadShipped<game::GameSetting>("GameSetting.asset");
  EXPECT_GT(setting->RoadWidth(), 0);
  // Strictly less, since equal distances would leave the fade no width.
  EXPECT_LT(setting->NameBillboardFadeMinDistance(), setting->NameBillboardFadeMaxDistance());
  // Combo 0 colours a freshly loaded car; high combos must still find a colour.
  EXPECT_NO_THROW(setting->GetFirePathColor(0));
  // The lookup throws for a combo above its last threshold, so this holds only while the last
  // entry reaches 500 or more.
  EXPECT_NO_THROW(setting->GetFirePathColor(500));
  // Claims count from 1, and the total itself is a valid claim. A claim without a matching entry
  // throws, so raising the total also means extending the reward entries.
  for (int claim = 1; claim <= setting->FreeDiamondTotalGetCount(); ++claim)
    EXPECT_NO_THROW(setting->GetFreeDiamondReward(claim)) << claim;
  // The dropped car is never better than the player's level, except where the minimum level is
  // higher. With a minimum of 2, a player at level 1 must get exactly 2, because both bounds meet
  // there.
  for (int level = 1; level <= 200; ++level) {
    const int dropped = setting->GetAirDropRewardCarLevel(level);
    EXPECT_GE(dropped, setting->AirDropCarRewardMinLevel());
    EXPECT_LE(dropped, std::max(level, setting->AirDropCarRewardMinLevel()));
  }
}

TEST(ShippedSettings, OpponentsAndSoundsAreConsistent) {
  // Each minimum may equal its maximum, which simply fixes the value, but a swapped pair fails.
  for (const char* file : {"FirstLevelAiSetting.asset", "NormalLevelAiSetting.asset"}) {
    auto ai = LoadShipped<game::AiSetting>(file);
    EXPECT_GT(ai->AICount(), 0) << file;
    EXPECT_LE(ai->AiDynamicForwardSpeedMinValue(), ai->AiDynamicForwardSpeedMaxValue()) << file;
    EXPECT_LE(ai->SideMaxSpeedRatioMin(), ai->SideMaxSpeedRatioMax()) << file;
    EXPECT_LE(ai->WaitingAtEdgeMinTime(), ai->WaitingAtEdgeMaxTime()) << file;
  }
  auto common = LoadShipped<game::SoundResourceSet>("SoundResourceSet/CommonSoundSet.asset");
  for (int index : {0, 1}) EXPECT_NE(common->GetSoundProperty(index), nullptr) << "common " << index;
  auto main = LoadShipped<game::SoundResourceSet>("SoundResourceSet/MainSoundSet.asset");
  // Index 6 is not required. An index the set does not hold gives null, not an exception.
  for (int index : {0, 1, 2, 3, 4, 5, 7}) EXPECT_NE(main->GetSoundProperty(index), nullptr) << "main " << index;
  EXPECT_TRUE(main->GetSoundProperty(5)->isLoop) << "the garage music loops";
  // Every region the opponents may carry is lower case, as flag sprite names are.
  const auto flags = LoadShipped<game::RegionFlagSpriteNameSet>("RegionFlagSpriteNameSet.asset");
  // The size is tested first, so the two character reads stay inside the string.
  for (const auto& code : flags->RegionFlagSpriteNames())
    EXPECT_TRUE(code.size() == 2 && std::islower(code[0]) && std::islower(code[1])) << code;
}

}  // namespace
