// Settings files a player can edit on the device: whatever is in them, reading gives the asset or
// an argument error naming the file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/settings/ai_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_json_loader.h"

namespace game {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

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
  EXPECT_FLOAT_EQ(ReadSettingAsset<AiSetting>(Bytes(R"({"aiDynamicForwardSpeedMaxValue": 80})"), "a")
                      ->AiDynamicForwardSpeedMaxValue(),
                  80.0f);
}

}  // namespace
}  // namespace game
