// Haptic pulses: the switch, the gap every strength shares, and the race's breaks that ask for them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "services/vibration/vibration_system.h"
#include "tests/meta/menu_fixture.h"

namespace game::testing {
namespace {

class VibrationSystemTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    SystemEntry::AddSystem(std::make_unique<VibrationSystem>());
    Step(12);  // past the gap from the start
  }
  const std::vector<int>& Pulses() const { return platform.vibrator.pulses; }
};

TEST_F(VibrationSystemTest, PulsesKeepTheirGapAndFollowTheSwitch) {
  VibrationUtility::VibrateMedium();
  Step(6);  // 0.1 s later: too soon, whatever the strength
  VibrationUtility::VibrateMedium();
  VibrationUtility::VibrateLight();
  EXPECT_EQ(Pulses(), std::vector<int>{VibrationSystem::MediumMilliseconds});
  Step(4);
  VibrationUtility::VibrateLight();
  EXPECT_EQ(Pulses(), (std::vector<int>{VibrationSystem::MediumMilliseconds, VibrationSystem::LightMilliseconds}));

  GameDataSystem::Get()->SetVibrationEnable(false);
  Step(30);
  VibrationUtility::VibrateMedium();
  VibrationUtility::VibrateStrong();
  EXPECT_EQ(Pulses().size(), 2u);

  SystemEntry::RemoveSystem(SystemId::VibrationSystem);
  Step();
  GameDataSystem::Get()->SetVibrationEnable(true);
  VibrationUtility::VibrateMedium();  // without the system: nothing, and no failure
  EXPECT_EQ(Pulses().size(), 2u);
}

}  // namespace
}  // namespace game::testing
