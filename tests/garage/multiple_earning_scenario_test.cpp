// The multiplied-earning button, tapped as a player would: only a rewarded advertisement starts
// the multiplier, the countdown panel follows the earning system, and the button stays gray
// while no advertisement is ready.
#include "core/ui/ui_utility.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/forms/multiple_earning_button.h"
#include "garage/rewards/earning_system.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::BigInteger;

class MultipleEarningScenario : public GarageScenario {
 protected:
  game::MultipleEarningButton& Button() {
    return *Form()->GetGameObject().GetComponentInChildren<game::MultipleEarningButton>(true);
  }
  void TapTheButton() { Tap(Centre(*Button().Button()->GetGameObject().GetTransformAs<engine::RectTransform>())); }
  float TimerY() { return Button().TimerRectTransform()->AnchoredPosition().y; }
};

TEST_F(MultipleEarningScenario, OnlyARewardedAdvertisementMultipliesTheEarnings) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 2, 0, 0})));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  game::EarningSystem& earning = *game::EarningSystem::Get();
  Seconds(1.1f);
  ASSERT_TRUE(Button().Button()->IsInteractable());
  EXPECT_FLOAT_EQ(TimerY(), Button().TimerHidePosY());

  for (game::AdShowOutcome outcome : {game::AdShowOutcome::CloseWithoutReward, game::AdShowOutcome::Fail}) {
    ads.Script().rewardedShow = outcome;
    TapTheButton();
    Frames(5);
    EXPECT_FALSE(earning.IsMultipleActive());
    EXPECT_FALSE(Button().IsCountingDown());
  }
  EXPECT_EQ(ads.showRewardedCalls, 2);

  ads.Script().rewardedShow = game::AdShowOutcome::Complete;
  TapTheButton();
  Frames(3);
  EXPECT_TRUE(earning.IsMultipleActive());
  EXPECT_TRUE(Button().IsCountingDown());
  EXPECT_EQ(Button().TimerText()->GetText(), "2:59");
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(TimerY(), 0);
  // A second tap while the multiplier runs offers nothing.
  TapTheButton();
  Frames(3);
  EXPECT_EQ(ads.showRewardedCalls, 3);

  const BigInteger perInterval = earning.EarningPerInterval();
  const BigInteger before = Data().Coins();
  Seconds(3.0f);
  EXPECT_EQ(Data().Coins() - before, perInterval * 3);
  EXPECT_EQ(Button().TimerText()->GetText(), "2:56");

  // The system's own timer ends the run; its end hides the panel.
  ASSERT_TRUE(RunUntil([&] { return !earning.IsMultipleActive(); }, 60 * 200));
  Seconds(0.5f);
  EXPECT_FALSE(Button().IsCountingDown());
  EXPECT_FLOAT_EQ(TimerY(), Button().TimerHidePosY());
}

TEST_F(MultipleEarningScenario, WithoutAReadyAdvertisementTheButtonIsGrayAndATapDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 0, 0, 0})));
  game::ScriptedAdProvider& ads = UseScriptedAds(game::AdScript::Off());
  Seconds(1.1f);
  EXPECT_FALSE(Button().Button()->IsInteractable());
  auto* image = Button().Button()->GetGameObject().GetComponent<engine::Image>();
  ASSERT_NE(game::UIUtility::GrayMaterial(), nullptr);
  EXPECT_EQ(image->GetMaterial(), game::UIUtility::GrayMaterial());
  // A direct click (as a guide or the keyboard would give) is refused as well.
  Button().OnClick();
  Frames(3);
  EXPECT_EQ(ads.showRewardedCalls, 0);
  EXPECT_FALSE(game::EarningSystem::Get()->IsMultipleActive());

  // The advertisement becomes ready: within a second the button wakes up.
  ads.Script().rewardedAvailable = true;
  Seconds(1.1f);
  EXPECT_TRUE(Button().Button()->IsInteractable());
}

TEST_F(MultipleEarningScenario, AGarageOpenedDuringTheMultiplierCountsDownFromItsRemainingTime) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 0, 0, 0})));
  game::EarningSystem::Get()->StartMultipleEarning();
  Seconds(10.0f);
  game::UIUtility::CloseUIForm(game::UIFormId::CarMergeMainForm);
  Frames(3);
  game::UIUtility::OpenUIForm(game::UIFormId::CarMergeMainForm);
  ASSERT_TRUE(RunUntil([&] { return Form() != nullptr && Form()->Visible(); }));
  Frames(1);
  const float remaining = game::EarningSystem::Get()->MultipleRemainingTime();
  EXPECT_TRUE(Button().IsCountingDown());
  // The display runs a second ahead of the remaining time.
  EXPECT_NEAR(remaining, 170.0f, 0.2f);
  const std::string shown = Button().TimerText()->GetText();
  EXPECT_TRUE(shown == "2:48" || shown == "2:49") << shown;
}

}  // namespace
}  // namespace garage_test
