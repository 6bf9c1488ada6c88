// Settings files a player can edit on the device: whatever is in them, reading gives the asset or
// an argument error naming the file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/settings/ai_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_json_loader.h"

namespace game {
namespace {

// The view does not own its bytes, so the string must outlive it. A temporary built from a literal
// lasts until the end of the full expression, which covers the whole ReadSettingAsset call.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Both numbers are valid JSON grammar but lie far outside the range of a double, which ends near
// 1.8E308. Only std::invalid_argument is caught, so an exception of another type also fails the
// test.
TEST(SettingFileErrorsTest, ANumberTooLargeForADoubleIsAnErrorNamingTheFile) {
  for (const std::string& text : {std::string(R"({"aiDynamicForwardSpeedMaxValue": 1E400})"),
                                 std::string(R"({"aiDynamicForwardSpeedMaxValue": -11111E11111111111})")}) {
    SCOPED_TRACE(text);
    try {
      ReadSettingAsset<AiSetting>(Bytes(text), "Setting/FirstLevelAiSetting.asset");
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("Setting/FirstLevelAiSetting.asset"), std::string::npos) << e.what();
    }
  }
  // The same field with an ordinary value is read, which shows that the size of the number caused
  // the refusals above.
  EXPECT_FLOAT_EQ(ReadSettingAsset<AiSetting>(Bytes(R"({"aiDynamicForwardSpeedMaxValue": 80})"), "a")
                      ->AiDynamicForwardSpeedMaxValue(),
                  80.0f);
}

// A count that sizes memory or time is bounded where it is read: the file and the field are named,
// and nothing is reserved or raced for it.
TEST(SettingFileErrorsTest, CountsThatSizeMemoryOrTimeAreBoundedWithAnErrorNamingTheField) {
  struct Case {
    const char* file;
    const char* json;
    const char* field;
  };
  // The rows cover negative, zero and oversized counts. 2000000000 still fits a 32-bit int, so it
  // has to be refused by a limit on the field and not by integer overflow.
  const Case cases[] = {
      {"Setting/NormalRoadSetting.asset", R"({"roadUnitCount": 2000000000})", "roadUnitCount"},
      {"Setting/NormalRoadSetting.asset", R"({"roadUnitCount": 100000})", "roadUnitCount"},
      {"Setting/NormalRoadSetting.asset", R"({"roadUnitCount": 0})", "roadUnitCount"},
      {"Setting/NormalRoadSetting.asset", R"({"roadUnitCount": -5})", "roadUnitCount"},
      {"Setting/NormalRoadSetting.asset", R"({"planeBoosterSpawnMaxCount": 1000000})", "planeBoosterSpawnMaxCount"},
      {"Setting/NormalRoadSetting.asset", R"({"striaghtRoadUnitAtStartLine": -1})", "striaghtRoadUnitAtStartLine"},
      {"Setting/NormalLevelAiSetting.asset", R"({"aiCount": 100000})", "aiCount"},
      {"Setting/GameSetting.asset", R"({"breakCarThrowOutCoinCount": 1000000})", "breakCarThrowOutCoinCount"},
      {"Setting/GameSetting.asset", R"({"airDropCarRewardCount": 2000000000})", "airDropCarRewardCount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      const std::string file = c.file;
      // The asset type is a template argument and must be chosen at compile time, hence a branch
      // for each type. A file name with neither "Road" nor "Ai" in it is read as GameSetting.
      if (file.find("Road") != std::string::npos)
        ReadSettingAsset<RoadSetting>(Bytes(c.json), c.file);
      else if (file.find("Ai") != std::string::npos)
        ReadSettingAsset<AiSetting>(Bytes(c.json), c.file);
      else
        ReadSettingAsset<GameSetting>(Bytes(c.json), c.file);
      // This failure is not fatal, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  // Ordinary counts have to pass, so the limit for roadUnitCount lies at 500 or above and below
  // the refused 100000.
  EXPECT_EQ(ReadSettingAsset<RoadSetting>(Bytes(R"({"roadUnitCount": 500})"), "a")->RoadUnitCount(), 500);
  EXPECT_EQ(ReadSettingAsset<AiSetting>(Bytes(R"({"aiCount": 30})"), "a")->AICount(), 30);
}

}  // namespace
}  // namespace game
