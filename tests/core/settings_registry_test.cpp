/*
 * Loads all settings through the registry from a copy of the shipped content with one file spoiled
 * and one removed. The load is a coroutine that moves on as frames run, while a log sink gathers
 * the error messages. Afterwards the two affected getters must return null and the other ten a
 * setting.
 */
#include <gtest/gtest.h>

#include "core/settings/advertisement_setting.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/iap_setting.h"
#include "core/settings/merge_car_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/report_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_registry.h"
#include "engine/core/log.h"
#include "settings_test_support.h"

namespace {

using game::SettingRegistry;

TEST(SettingRegistry, OneBrokenFileLeavesOnlyItsPropertyEmpty) {
  settings_test::LoadingFixture fixture("registry");
  fixture.CopyShippedContent();
  // aiCount alone would be valid; the unknown field aiCountt is what makes the whole file fail.
  fixture.Write("Setting/NormalLevelAiSetting.asset", R"({"aiCount": 9, "aiCountt": 3})");
  std::filesystem::remove(std::filesystem::path(fixture.Resources().ContentRoot()) / "Setting/IAPSetting.asset");
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  });

  bool finished = false;
  // The flag is a parameter, not a capture, because this temporary lambda is gone after the
  // statement while the coroutine still runs.
  framework::TaskScheduler::Get().Spawn([](bool& done) -> framework::Task<void> {
    co_await SettingRegistry::LoadSettings();
    done = true;
  }(finished));
  // Counted before any frame runs, and the removed file counts too.
  EXPECT_EQ(fixture.Resources().PendingCount(), 12u) << "all twelve loads start at once";
  fixture.Frames(3);
  // The sink writes to the local errors, so it is dropped before the fatal check below can leave
  // the test.
  engine::Log::SetSink({});

  ASSERT_TRUE(finished);
  EXPECT_EQ(SettingRegistry::NormalLevelAiSetting(), nullptr);
  EXPECT_EQ(SettingRegistry::IAPSetting(), nullptr);
  EXPECT_NE(SettingRegistry::GameSetting(), nullptr);
  EXPECT_NE(SettingRegistry::NormalRoadSetting(), nullptr);
  EXPECT_NE(SettingRegistry::FirstLevelRoadSetting(), nullptr);
  EXPECT_NE(SettingRegistry::FirstLevelAiSetting(), nullptr);
  EXPECT_NE(SettingRegistry::RoadEntityNameSet(), nullptr);
  EXPECT_NE(SettingRegistry::RegionFlagSpriteNameSet(), nullptr);
  EXPECT_NE(SettingRegistry::MergeCarSetting(), nullptr);
  EXPECT_NE(SettingRegistry::AiCarSetting(), nullptr);
  EXPECT_NE(SettingRegistry::ReportSetting(), nullptr);
  EXPECT_NE(SettingRegistry::AdvertisementSetting(), nullptr);
  EXPECT_EQ(SettingRegistry::GameSetting()->path, "Assets/Game/Setting/GameSetting.asset");

  // The errors name the file and the field, and no secret reaches the log.
  bool namedField = false, namedMissing = false;
  for (const auto& e : errors) {
    // File and field must appear in the same message.
    namedField |= e.find("NormalLevelAiSetting.asset") != std::string::npos && e.find("aiCountt") != std::string::npos;
    namedMissing |= e.find("IAPSetting.asset") != std::string::npos;
    EXPECT_EQ(e.find("ty-ads-"), std::string::npos) << e;
  }
  EXPECT_TRUE(namedField);
  EXPECT_TRUE(namedMissing);
}

}  // namespace
