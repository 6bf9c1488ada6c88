// Selling a car shows where its coins went: coins fly from the trash can into the counter, which
// shows the record's new total once they land.
#include <gtest/gtest.h>

#include "data/big_number/big_number_utility.h"
#include "engine/ui/text.h"
#include "garage/rewards/burst_animator.h"
#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

TEST_F(GarageScenario, ASoldCarSendsItsCoinsFlyingIntoTheCounter) {
  game::PersistenceData save = Garage({3, 1});
  save.coinCount = "0";
  Start(save);
  // Coins must not be flying yet, or the check after the sale would prove nothing about the sale.
  ASSERT_TRUE(Form()->CoinBurst()->IsIdle());
  const game::BigInteger before = Data().Coins();
  Drag(SlotPoint(0), Centre(*Controller().TrashCanRootRectTrans()));
  EXPECT_GT(Data().Coins(), before) << "the refund is in the record at once";
  EXPECT_FALSE(Form()->CoinBurst()->IsIdle()) << "coins are on their way to the counter";
  ASSERT_TRUE(RunUntil([&] { return Form()->CoinBurst()->IsIdle(); }, 300));
  Frames(2);
  // Compared with the record as it is now, not with a fixed sum, because the car left in slot 1
  // can go on earning meanwhile.
  EXPECT_EQ(Form()->CoinCountTextRectTransform()->GetGameObject().GetComponent<engine::Text>()->GetText(),
            game::BigNumberUtility::FormatBigInteger(Data().Coins()));
}

}  // namespace
}  // namespace garage_test

namespace garage_test {
namespace {

TEST_F(GarageScenario, ABurstsCoinsAreCountedInAsTheyLandNotAllAtTheEnd) {
  game::PersistenceData save = Garage({1});
  save.coinCount = "6";
  Start(save);
  auto shown = [&] { return Form()->CoinCountTextRectTransform()->GetGameObject().GetComponent<engine::Text>()->GetText(); };
  ASSERT_EQ(shown(), "6");
  Form()->BurstAndGainCoinsAnimation(game::BigInteger(2124));
  std::vector<std::string> seen;
  while (!Form()->CoinBurst()->IsIdle()) {
    // Sampled before each frame, starting before the first, and kept only when the text changes;
    // each entry is thus one visible step of the counter.
    if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
    Frames(1);
  }
  // The counter still rolls for a moment after the last coin lands, so its final text is read
  // later.
  Frames(40);
  // 6 + 2124 = 2130, shortened to two decimals.
  EXPECT_EQ(shown(), "2.13K");
  // The starting "6" is one of the five, so at least four changes must show while coins are in
  // flight.
  EXPECT_GE(seen.size(), 5u) << "the counter climbs while the coins arrive";
  EXPECT_EQ(seen.front(), "6") << "nothing shows before the first coin lands";
}

}  // namespace
}  // namespace garage_test
