/*
 * Tests the prices, purchases, merges and stat ratios of VehicleEconomy against small tables set
 * up by the fixture. VehicleEconomy is used through static calls that act on the running
 * GameDataSystem, so a test that needs a player calls StartPlayer first. Results are checked three
 * ways: the returned value, the player's state, and the events that TakeEvents hands over and
 * clears. Tips and garage-full signals are collected by the fixture itself.
 */
#include "data/vehicle_economy.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/game_exception.h"
#include "data/save/save_file_codec.h"
#include "data_test_tables.h"
#include "player_data_fixture.h"

namespace game {
namespace {
using Strings = std::vector<std::string>;

// The tip handler and the listener capture this fixture but are registered in static state, so
// TearDown has to detach them before the fixture is destroyed.
class VehicleEconomyTest : public testing::PlayerDataFixture {
 protected:
  void SetUp() override {
    PlayerDataFixture::SetUp();
    testing::SetLevels({"10", "20", "30", "40"});
    // Each row gives level, speed, acceleration and merge experience. Only levels 1 and 2 get
    // prices below, which is enough for the tests that look prices up.
    testing::SetVehicles({{1, 100, 40, "0"}, {2, 150, 60, "4"}, {3, 200, 80, "25"}, {4, 400, 100, "40"}});
    testing::SetPrices({{1, {"100", "200", "300"}, "50"}, {2, {"1000"}, "1000000000000000000000"}});
    VehicleEconomy::SetTipHandler([this](const std::string& tip) { tips.push_back(tip); });
    shakes = VehicleEconomy::GarageFull().AddListener([this] { ++garageFullCount; });
  }
  void TearDown() override {
    VehicleEconomy::SetTipHandler({});
    VehicleEconomy::GarageFull().RemoveListener(shakes);
    PlayerDataFixture::TearDown();
  }
  Strings tips;
  int garageFullCount = 0;
  int shakes = 0;
};

// The number of earlier purchases selects the price. Car 1 uses its three listed prices, then 300
// + 50 = 350 and 300 + 2 * 50 = 400. Car 2 has one listed price, so two purchases give 1000 plus
// twice its increment, an amount beyond 64 bits.
TEST_F(VehicleEconomyTest, PriceMovesAlongTheListThenByTheIncrement) {
  GameDataSystem& player = StartPlayer();
  const char* expected[] = {"100", "200", "300", "350", "400"};
  for (const char* price : expected) {
    // The price is read before the purchase is recorded, so the first pass sees a count of zero.
    EXPECT_EQ(VehicleEconomy::GetCarCoinPrice(1), BigInteger(price));
    player.RecordCarPurchase(1);
  }
  player.RecordCarPurchase(2);
  player.RecordCarPurchase(2);
  EXPECT_EQ(VehicleEconomy::GetCarCoinPrice(2), BigInteger("2000000000000000001000"));
  try {
    VehicleEconomy::GetCarCoinPrice(9);
    FAIL() << "no error";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "VehicleGoldPriceTable 表中 没有id 9");
  }
}

// A price table that cannot price every car is refused once, at start-up, with the level named.
TEST_F(VehicleEconomyTest, APriceTableThatCannotPriceEveryCarIsRefusedNamingTheLevel) {
  struct Case {
    std::vector<testing::TestPrice> prices;
    const char* said;
  };
  // The fixture defines four cars. The cases are a missing row, an empty price list, a price that
  // is not a number and an empty increment.
  const Case cases[] = {
      {{{1, {"100"}, "5"}, {2, {"100"}, "5"}, {3, {"100"}, "5"}}, "no coin price for car level 4"},
      {{{1, {"100"}, "5"}, {2, {}, "5"}, {3, {"100"}, "5"}, {4, {"1"}, "5"}}, "no coin price for car level 2"},
      {{{1, {"100"}, "5"}, {2, {"1"}, "5"}, {3, {"10x"}, "5"}, {4, {"1"}, "5"}}, "car level 3 has \"10x\""},
      {{{1, {"100"}, "5"}, {2, {"1"}, "5"}, {3, {"1"}, "5"}, {4, {"1"}, ""}}, "car level 4 has \"\""},
  };
  for (const Case& c : cases) {
    testing::SetPrices(c.prices);
    try {
      VehicleEconomy::CheckPriceTable();
      ADD_FAILURE() << c.said << ": accepted";
    } catch (const GameException& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
  }
  // An increment of zero is accepted: the price then stays at the last listed one.
  testing::SetPrices({{1, {"100"}, "5"}, {2, {"1"}, "5"}, {3, {"1"}, "5"}, {4, {"1", "2"}, "0"}});
  EXPECT_NO_THROW(VehicleEconomy::CheckPriceTable());
}

// StartPlayer is not called here. Price lookups give 0, purchases report failure, and adding coins
// or merging does nothing, but asking for the coin text throws.
TEST_F(VehicleEconomyTest, WithoutPlayerData) {
  EXPECT_EQ(VehicleEconomy::GetCarCoinPrice(1), 0);
  EXPECT_EQ(VehicleEconomy::BuyCarWithCoins(1, 0, PurchaseType::QuickPurchase), BuyCarResult::UnknownReasonFailed);
  EXPECT_EQ(VehicleEconomy::BuyCarWithDiamonds(1, 0, PurchaseType::QuickPurchase), BuyCarResult::UnknownReasonFailed);
  VehicleEconomy::AddCoins(5);
  VehicleEconomy::OnCarMerged(2, 0);
  try {
    VehicleEconomy::GetCoinText();
    FAIL() << "no error";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "GameDataSystem 没有初始化");
  }
}

TEST_F(VehicleEconomyTest, PurchasesWithCoinsAndDiamonds) {
  struct Case {
    const char* name;
    bool diamonds;
    int balance;
    int price;
    PurchaseType type;
    bool garageFull;
    BuyCarResult result;
    const char* tip;
    int balanceAfter;
    bool giftBox;
  };
  // A balance equal to the price is enough, and a failed purchase leaves the balance as it was. A
  // gift box is expected for shop and airdrop purchases but not for a quick purchase. Too few
  // diamonds share the general failure result, so the tip is what tells that case apart.
  const Case cases[] = {
      {"coins exactly enough, shop", false, 300, 300, PurchaseType::PurchaseInShop, false, BuyCarResult::Success, nullptr, 0, true},
      {"coins, quick purchase", false, 500, 300, PurchaseType::QuickPurchase, false, BuyCarResult::Success, nullptr, 200, false},
      {"coins, airdrop", false, 300, 300, PurchaseType::AirDrop, false, BuyCarResult::Success, nullptr, 0, true},
      {"coins short", false, 299, 300, PurchaseType::PurchaseInShop, false, BuyCarResult::CoinNotEnough,
       "RACE TO EARN COINS", 299, false},
      {"coins, garage full", false, 900, 300, PurchaseType::QuickPurchase, true, BuyCarResult::GarageIsFull,
       "GARAGE IS FULL", 900, false},
      {"diamonds, shop", true, 12, 10, PurchaseType::PurchaseInShop, false, BuyCarResult::Success, nullptr, 2, true},
      {"diamonds short", true, 9, 10, PurchaseType::PurchaseInShop, false, BuyCarResult::UnknownReasonFailed,
       "LEVEL UP TO EARN DIAMONDS", 9, false},
      {"diamonds, garage full", true, 50, 10, PurchaseType::PurchaseInShop, true, BuyCarResult::GarageIsFull,
       "GARAGE IS FULL", 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh career each time: the old system saves as it shuts down, then the file goes.
    systems->Disable();
    systems = std::make_unique<SystemEntry>();
    std::filesystem::remove(SaveFile());
    tips.clear();
    garageFullCount = 0;
    GameDataSystem& player = StartPlayer();
    if (c.diamonds)
      player.AddDiamonds(c.balance);
    else
      player.AddCoins(c.balance);
    // Unlocked slots 0..3 full; the locked slots 4..11 stay empty.
    if (c.garageFull)
      for (int slot = 1; slot < 4; ++slot) player.SetSlotCar(slot, 1);
    // Discards the events raised while preparing the balance and the slots, so that only those of
    // the purchase are compared below.
    TakeEvents();

    // The price is passed in by the caller, which is why car level 3 can be bought without a row
    // in the price table.
    BuyCarResult result = c.diamonds ? VehicleEconomy::BuyCarWithDiamonds(3, c.price, c.type)
                                     : VehicleEconomy::BuyCarWithCoins(3, c.price, c.type);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(tips, c.tip ? Strings{c.tip} : Strings{});
    // Both branches must have one type, so the diamond count is widened to BigInteger.
    EXPECT_EQ(c.diamonds ? BigInteger(player.Diamonds()) : player.Coins(), c.balanceAfter);
    EXPECT_EQ(garageFullCount, c.garageFull ? 1 : 0);
    int level = 0;
    bool gift = false;
    // Slot 1 is the first free slot of a new career. In the garage-full cases it holds a level 1
    // car, so the level has to be compared too.
    bool placed = player.TryGetSlotCar(1, level, gift) && level == 3;
    EXPECT_EQ(placed, c.result == BuyCarResult::Success);
    EXPECT_EQ(gift, c.giftBox);
    EXPECT_EQ(player.GetCarPurchaseCount(3), c.result == BuyCarResult::Success ? 1 : 0);
    // A success reports the new balance first and the purchase second; a failure raises no event
    // at all.
    Strings expected;
    if (c.result == BuyCarResult::Success) {
      expected.push_back(c.diamonds ? "Diamonds " + std::to_string(c.balanceAfter)
                                    : "Coins " + std::to_string(c.balanceAfter));
      expected.push_back("Bought 3 1 " + std::to_string(static_cast<int>(c.type)));
    }
    EXPECT_EQ(TakeEvents(), expected);
  }
}

// Merging into level 2 gives 4 experience and into level 3 gives 25. Two merges into level 2 make
// 8, and the third brings 33: level 2 costs 10 and leaves 23, level 3 costs 20 and leaves 3, short
// of the 30 needed next. One merge can therefore raise several levels, each with its own event.
TEST_F(VehicleEconomyTest, MergeUnlocksBeforeExperienceAndAnnouncesLast) {
  GameDataSystem& player = StartPlayer();
  std::vector<int> reported;
  int listener = VehicleEconomy::NewCarLevelUnlocked().AddListener([&](int level) { reported.push_back(level); });
  VehicleEconomy::OnCarMerged(2, 1);
  EXPECT_EQ(TakeEvents(), (Strings{"Unlocked 2", "Exp 4", "Merged 2 1"}));
  // Merging into the level already unlocked does not announce it again.
  VehicleEconomy::OnCarMerged(2, 0);
  EXPECT_EQ(TakeEvents(), (Strings{"Exp 8", "Merged 2 0"}));
  VehicleEconomy::OnCarMerged(3, 5);
  EXPECT_EQ(TakeEvents(), (Strings{"Unlocked 3", "LevelUp 2 23", "LevelUp 3 3", "Merged 3 5"}));
  EXPECT_EQ(reported, (std::vector<int>{2, 3}));
  EXPECT_EQ(player.MaxUnlockCarLevel(), 3);
  EXPECT_EQ(player.UnlockedSlotCount(), 6);
  // The listener holds a reference to the local vector, so it is removed before that vector goes
  // out of scope.
  VehicleEconomy::NewCarLevelUnlocked().RemoveListener(listener);
  try {
    VehicleEconomy::OnCarMerged(7, 0);
    FAIL() << "no error";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "VehicleTable 表中没有 7 等级");
  }
  // The unknown level is refused before anything is changed or announced.
  EXPECT_TRUE(TakeEvents().empty());
}

// Car 2 has 150 of the top speed 400 and 60 of the top acceleration 100, giving 0.375 and 0.6. The
// top car is measured against itself and gives 1.
TEST_F(VehicleEconomyTest, StatRatiosAreFractionsOfTheTopCar) {
  auto [speed, acceleration] = VehicleEconomy::GetCarStatRatios(2);
  EXPECT_FLOAT_EQ(speed, 0.375f);
  EXPECT_FLOAT_EQ(acceleration, 0.6f);
  EXPECT_EQ(VehicleEconomy::GetCarStatRatios(4), (std::pair<float, float>{1.0f, 1.0f}));
  try {
    VehicleEconomy::GetCarStatRatios(9);
    FAIL() << "no error";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "VehicleTable 表格 没有id: 9");
  }
}

TEST_F(VehicleEconomyTest, CoinTextIsTheAbbreviatedBalance) {
  // Each unit stands for another factor of a thousand: 1230000 is 1.23 times 1000 squared, so the
  // third entry is used.
  testing::SetUnits({"", "K", "M"});
  StartPlayer().AddCoins(1230000);
  EXPECT_EQ(VehicleEconomy::GetCoinText(), "1.23M");
}

// Whatever a save or a table holds, buying a car never adds coins or diamonds.
TEST_F(VehicleEconomyTest, PricesNeverTurnIntoPayments) {
  PersistenceData edited;
  CarPurchaseRecorder purchases;
  // A negative purchase count must not act as a list position or lower the price; the car costs
  // its first listed price, as if never bought.
  purchases.Set(1, -1000000);
  edited.carPurchaseRecorder = purchases;
  // The temporary stream closes at the end of this statement, so the save is complete on disk
  // before StartPlayer reads it.
  std::ofstream(SaveFile(), std::ios::binary) << SaveFileCodec::Encode(edited, testing::TestSaveKey());
  GameDataSystem& player = StartPlayer();
  EXPECT_EQ(VehicleEconomy::GetCarCoinPrice(1), 100);
  testing::SetPrices({{1, {"-5"}, "-10"}});
  EXPECT_EQ(VehicleEconomy::GetCarCoinPrice(1), 0);
  player.AddCoins(7);
  player.AddDiamonds(3);
  // A negative price is charged as nothing: the purchase succeeds and both balances stay as they
  // were.
  EXPECT_EQ(VehicleEconomy::BuyCarWithCoins(1, -500, PurchaseType::QuickPurchase), BuyCarResult::Success);
  EXPECT_EQ(VehicleEconomy::BuyCarWithDiamonds(1, -500, PurchaseType::QuickPurchase), BuyCarResult::Success);
  EXPECT_EQ(player.Coins(), 7);
  EXPECT_EQ(player.Diamonds(), 3);
}

}  // namespace
}  // namespace game
