// What makes the garage feel alive, seen through a finger: sparks on the canvas when cars merge
// and arrive, cars that fill their slots, and a coin counter that rolls to each new total.
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/effects/ui_particle_view.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/forms/rolling_number.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::BigInteger;

class GarageFeelScenario : public GarageScenario {
 protected:
  game::UiParticleView& Sparkle(int slot) {
    engine::Transform* fx = Slot(slot).GetTransform().Find("Shake/MergeFx");
    EXPECT_NE(fx, nullptr);
    return *fx->GetGameObject().GetComponent<game::UiParticleView>();
  }
};

TEST_F(GarageFeelScenario, AMergeAndAQuickPurchaseSparkleOnTheCanvasAndTheSparksGoAway) {
  game::PersistenceData save = Garage({1, 1, 0, 0});
  save.coinCount = "100000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  EXPECT_EQ(Sparkle(1).ShownCount(), 0);
  Drag(SlotPoint(0), SlotPoint(1));
  ASSERT_TRUE(RunUntil([&] { return Slot(1).CarLevel() == 2 && Slot(1).Status() == game::CarMergeSlotStatus::Car; }, 60));
  Frames(2);
  game::UiParticleView& sparks = Sparkle(1);
  EXPECT_GT(sparks.ShownCount(), 10);
  EXPECT_EQ(sparks.ShownCount(), sparks.System()->ParticleCount());
  // The sparks are images on the slot's canvas, so they draw with the form.
  int shown = 0;
  for (engine::Transform* child : sparks.GetTransform().Children())
    if (child->GetGameObject().ActiveSelf() && child->GetGameObject().GetComponent<engine::Image>()) ++shown;
  EXPECT_EQ(shown, sparks.ShownCount());
  Seconds(1.5f);
  EXPECT_EQ(sparks.ShownCount(), 0);

  CloseNotices();
  // A quick purchase pops its car in with the same sparkle.
  const engine::Vector2 quickBuy = Centre(*Form()->QuickBuyButton()->Button()->GetGameObject().GetTransformAs<engine::RectTransform>());
  Tap(quickBuy);
  ASSERT_EQ(Slot(0).Status(), game::CarMergeSlotStatus::Car);
  EXPECT_GT(Sparkle(0).ShownCount(), 0);
}

TEST_F(GarageFeelScenario, AGiftBoxSparklesWhenItLands) {
  game::PersistenceData save = Garage({1, 0, 0, 0});
  save.extraCarLevels = {1};
  ASSERT_NO_FATAL_FAILURE(Start(save));
  ASSERT_TRUE(RunUntil([&] { return Slot(1).Status() == game::CarMergeSlotStatus::GiftBox; }, 60));
  EXPECT_EQ(Sparkle(1).ShownCount(), 0);  // still falling
  Seconds(0.55f);
  EXPECT_GT(Sparkle(1).ShownCount(), 0);
}

TEST_F(GarageFeelScenario, CarsFillMostOfTheirSlot) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  // The icon picture has a margin around the car: its square is as wide as the slot itself.
  EXPECT_GE(Slot(0).CarIconImageSize().x, Slot(0).RootRectTrans()->SizeDelta().x);
  EXPECT_GE(Slot(0).CarIconImageSize().y, Slot(0).RootRectTrans()->SizeDelta().y);
}

TEST_F(GarageFeelScenario, TheCoinCounterRollsFromTheOldTotalToTheNewOne) {
  game::PersistenceData save = Garage({0});
  save.coinCount = "1000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  engine::Text& counter = *Form()->CoinCountText();
  EXPECT_EQ(counter.GetText(), game::BigNumberUtility::FormatBigInteger(1000));
  Data().AddCoins(BigInteger(900));
  Frames(2);
  // Under way: between the old and the new total, never past it.
  const BigInteger midway = Form()->CoinCounter().Shown();
  EXPECT_TRUE(Form()->CoinCounter().IsRolling());
  EXPECT_GT(midway, BigInteger(1000));
  EXPECT_LT(midway, BigInteger(1900));
  EXPECT_EQ(counter.GetText(), game::BigNumberUtility::FormatBigInteger(midway));
  Seconds(0.6f);
  EXPECT_FALSE(Form()->CoinCounter().IsRolling());
  EXPECT_EQ(counter.GetText(), game::BigNumberUtility::FormatBigInteger(1900));
  // Spending rolls down the same way.
  Data().AddCoins(BigInteger(-1400));
  Frames(2);
  EXPECT_GT(Form()->CoinCounter().Shown(), BigInteger(500));
  Seconds(0.6f);
  EXPECT_EQ(counter.GetText(), game::BigNumberUtility::FormatBigInteger(500));
}

TEST(RollingNumber, ARollEndsExactlyOnTheTotalAndANewTotalRollsOnFromWhereItIs) {
  game::RollingNumber number;
  number.JumpTo(BigInteger("100000000000000000000"));
  number.RollTo(BigInteger("300000000000000000000"), 1.0f);
  number.Update(0.5f);
  const BigInteger half = number.Shown();
  EXPECT_GT(half, BigInteger("200000000000000000000"));  // eases out: past halfway at half time
  EXPECT_LT(half, BigInteger("300000000000000000000"));
  number.RollTo(BigInteger(7), 1.0f);
  number.Update(0.01f);
  EXPECT_LT(number.Shown(), half);
  EXPECT_GT(number.Shown(), BigInteger(7));
  number.Update(5.0f);
  EXPECT_EQ(number.Shown(), BigInteger(7));
  EXPECT_FALSE(number.IsRolling());
  // Rolling to what is shown, or with no time, is a jump.
  number.RollTo(BigInteger(7));
  EXPECT_FALSE(number.IsRolling());
  number.RollTo(BigInteger(9), 0);
  EXPECT_EQ(number.Shown(), BigInteger(9));
}

}  // namespace
}  // namespace garage_test
