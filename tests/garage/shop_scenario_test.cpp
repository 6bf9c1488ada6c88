// The car shop, played through pointer events: its window of levels, rising coin prices, buying
// with coins and diamonds and what a failed purchase says, the advertisement's free car and the
// scrolling list that hides the rows out of view.
#include <cmath>

#include "core/events/car_bought_event_args.h"
#include "core/settings/setting_registry.h"
#include "data/table/vehicle_table.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/forms/buy_car_entry.h"
#include "garage/forms/buy_car_form.h"
#include "garage/forms/quick_buy_button.h"
#include "garage_scenario.h"
#include "services/ads/ad_system.h"
#include "services/ads/scripted_ad_provider.h"

namespace garage_test {
namespace {

using game::BigInteger;
using Mode = game::BuyCarEntry::Mode;

engine::RectTransform& RectOf(engine::Component& c) { return *c.GetGameObject().GetTransformAs<engine::RectTransform>(); }

class ShopScenario : public GarageScenario {
 protected:
  game::BuyCarForm* Shop() { return game::UIUtility::GetUIForm<game::BuyCarForm>(game::UIFormId::BuyCarForm); }

  /** Taps the garage's shop button and waits until every row is built and the panel has risen. */
  game::BuyCarForm& OpenShop() {
    Tap(Centre(RectOf(*Form()->BuyCarButton())));
    EXPECT_TRUE(RunUntil([&] { return Shop() && Shop()->Visible() && !Shop()->IsBuilding(); }));
    Seconds(0.5f);
    return *Shop();
  }
  game::BuyCarEntry& Row(int level) { return *Shop()->EntryOfLevel(level); }
  /** Swipes the list until the level's row is at the viewport's top, or the list's end is. */
  void SwipeTo(int level) {
    game::BuyCarForm& shop = *Shop();
    const engine::Vector2 centre = Centre(*shop.Viewport());
    const float target = std::min(shop.ScrollPositionOfLevel(level),
                                  shop.EntriesParent()->SizeDelta().y - shop.Viewport()->GetRect().height);
    for (int i = 0; i < 20; ++i) {
      const float a = shop.EntriesParent()->AnchoredPosition().y;
      if (std::abs(a - target) < 150) break;
      const float dir = a < target ? 1.0f : -1.0f;
      Drag(centre - engine::Vector2(0, 100 * dir), centre + engine::Vector2(0, 100 * dir));
      Seconds(0.4f);
    }
  }
  void TapButton(engine::Button& button) { Tap(Centre(RectOf(button))); }
  int GiftBoxSlotOf(int level) {
    for (int i = 0; i < Data().UnlockedSlotCount(); ++i)
      if (Slot(i).CarLevel() == level && Slot(i).Status() == game::CarMergeSlotStatus::GiftBox) return i;
    return -1;
  }
};

TEST_F(ShopScenario, TheShopSellsAWindowOfLevelsAnchoredOnTheQuickBuyLevel) {
  struct Case {
    int maxUnlock;
    bool adReady;
  };
  // A new player (the window clamped to level 1, which never goes to the advertisement), a
  // player further on with and without an advertisement ready.
  for (Case c : {Case{1, true}, Case{8, true}, Case{8, false}}) {
    SCOPED_TRACE(testing::Message() << "highest car " << c.maxUnlock << (c.adReady ? ", ad ready" : ", no ad"));
    game::PersistenceData save = Garage({1});
    save.maxUnlockCarLevel = c.maxUnlock;
    ASSERT_NO_FATAL_FAILURE(Start(save));
    UseScriptedAds(c.adReady ? game::AdScript::Instant() : game::AdScript::Off());
    game::BuyCarForm& shop = OpenShop();
    const int q = game::VehicleTable::Find(c.maxUnlock)->quickBuyCarLevel;
    const int coinMax = std::min(q + 1, c.maxUnlock);
    const int diamondMax = coinMax + 2;
    ASSERT_EQ(shop.Entries().size(), game::VehicleTable::Rows().size());
    for (int level = 1; level <= static_cast<int>(shop.Entries().size()); ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      const game::BuyCarEntry& row = Row(level);
      EXPECT_EQ(row.CarLevel(), level);
      Mode expected = level > diamondMax                                 ? Mode::Locked
                      : level > coinMax                                  ? Mode::Diamond
                      : (level > 1 && level == coinMax && c.adReady)     ? Mode::WatchAd
                                                                         : Mode::Coin;
      EXPECT_EQ(row.CurrentMode(), expected);
      EXPECT_EQ(row.CoinBuyButton()->GetGameObject().ActiveSelf(), expected == Mode::Coin);
      EXPECT_EQ(row.DiamondBuyButton()->GetGameObject().ActiveSelf(), expected == Mode::Diamond);
      EXPECT_EQ(row.WatchAdButton()->GetGameObject().ActiveSelf(), expected == Mode::WatchAd);
      EXPECT_EQ(row.LockedButton()->GetGameObject().ActiveSelf(), expected == Mode::Locked);
      const engine::Color icon = row.CarIconImage()->GetColor();
      // Cars above the highest unlocked one are shown dark.
      EXPECT_EQ(icon.r < 0.5f, level > c.maxUnlock);
      if (expected == Mode::Diamond) {
        EXPECT_EQ(row.CarDiamondPrice(), game::VehicleTable::Find(level)->diamondPrice);
        EXPECT_EQ(row.DiamondPriceText()->GetText(), std::to_string(row.CarDiamondPrice()));
      }
      if (expected == Mode::Coin) {
        EXPECT_EQ(row.CarCoinPrice(), game::VehicleEconomy::GetCarCoinPrice(level));
      }
    }
    TearDown();
    SetUp();
  }
}

TEST_F(ShopScenario, BuyingForCoinsDropsAGiftBoxRaisesThePriceAndRefusesWhatThePlayerCannotPay) {
  game::PersistenceData save = Garage({1, 0, 0, 0});
  save.maxUnlockCarLevel = 8;
  save.coinCount = "100000000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Record(game::CarBoughtEventArgs::EventId);
  OpenShop();
  game::BuyCarEntry& row = Row(3);
  const BigInteger first = row.CarCoinPrice();
  const std::string firstText = row.CoinPriceText()->GetText();
  TapButton(*row.CoinBuyButton());
  Frames(2);
  EXPECT_EQ(Data().Coins(), BigInteger(100000000) - first);
  EXPECT_EQ(Count(game::CarBoughtEventArgs::EventId), 1);
  const int slot = GiftBoxSlotOf(3);
  EXPECT_EQ(slot, 1);  // the first free slot, wrapped
  EXPECT_EQ(Stored(1), 3);
  // The row shows the next, higher price at once.
  EXPECT_GT(row.CarCoinPrice(), first);
  EXPECT_NE(row.CoinPriceText()->GetText(), firstText);
  EXPECT_EQ(row.CarCoinPrice(), game::VehicleEconomy::GetCarCoinPrice(3));
  EXPECT_TRUE(Shop()->GiftBoxImage()->GetGameObject().ActiveSelf());

  // Not enough coins: nothing bought, nothing taken, the coin tip.
  Data().AddCoins(-(Data().Coins() - BigInteger(1)));
  TapButton(*row.CoinBuyButton());
  Frames(2);
  EXPECT_EQ(Data().Coins(), BigInteger(1));
  EXPECT_EQ(Count(game::CarBoughtEventArgs::EventId), 1);
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), game::VehicleEconomy::CoinNotEnoughTip);
}

TEST_F(ShopScenario, DiamondRowsSellForTheirPriceAndAFullGarageTakesNothing) {
  game::PersistenceData save = Garage({1, 1, 0, 0});
  save.maxUnlockCarLevel = 8;
  save.coinCount = "100000000";
  save.diamondCount = 25;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  OpenShop();
  game::BuyCarEntry& six = Row(6);
  ASSERT_EQ(six.CurrentMode(), Mode::Diamond);
  const int price = six.CarDiamondPrice();
  ASSERT_LE(price, 25);
  TapButton(*six.DiamondBuyButton());
  Frames(2);
  EXPECT_EQ(Data().Diamonds(), 25 - price);
  EXPECT_EQ(GiftBoxSlotOf(6), 2);

  // Too few diamonds is not a coin problem: the diamond tip, nothing bought.
  SwipeTo(5);
  TapButton(*Row(7).DiamondBuyButton());
  Frames(2);
  EXPECT_EQ(Data().Diamonds(), 25 - price);
  EXPECT_EQ(GiftBoxSlotOf(7), -1);
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), game::VehicleEconomy::DiamondNotEnoughTip);

  // Fill the last slot, then a purchase finds the garage full and takes nothing.
  SwipeTo(1);
  TapButton(*Row(1).CoinBuyButton());
  Frames(2);
  const BigInteger coins = Data().Coins();
  const BigInteger price1 = Row(1).CarCoinPrice();
  TapButton(*Row(1).CoinBuyButton());
  Frames(2);
  EXPECT_EQ(Data().Coins(), coins);
  EXPECT_EQ(Row(1).CarCoinPrice(), price1);
  EXPECT_EQ(tips.back(), game::VehicleEconomy::GarageFullTip);
}

TEST_F(ShopScenario, PricesThePlayerCannotPayLookDimmedWithAShortMarkAndTheTapSaysWhy) {
  game::PersistenceData save = Garage({1, 0, 0, 0});
  save.maxUnlockCarLevel = 8;
  save.coinCount = "0";
  save.diamondCount = 0;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::QuickBuyButton& quick = *Form()->QuickBuyButton();
  EXPECT_FALSE(quick.Look().Affordable());
  OpenShop();
  game::BuyCarEntry& coinRow = Row(1);
  game::BuyCarEntry& diamondRow = Row(6);
  ASSERT_EQ(coinRow.CurrentMode(), Mode::Coin);
  ASSERT_EQ(diamondRow.CurrentMode(), Mode::Diamond);
  const engine::Color bright{1, 1, 1, 1};  // the buttons' own colour
  for (game::BuyCarEntry* row : {&coinRow, &diamondRow}) {
    const bool coins = row == &coinRow;
    engine::Button& button = coins ? *row->CoinBuyButton() : *row->DiamondBuyButton();
    EXPECT_FALSE((coins ? row->CoinLook() : row->DiamondLook()).Affordable());
    // Dimmed, and marked by a shape as well as by colour.
    EXPECT_LT(button.GetGameObject().GetComponent<engine::Image>()->GetColor().r, bright.r);
    const engine::GameObject& mark = button.GetTransform().Find("Short")->GetGameObject();
    EXPECT_TRUE(mark.ActiveSelf());
    // A lock would read as a car not yet reached, which the row's LOCKED button says.
    EXPECT_NE(mark.GetComponent<engine::Image>()->GetSprite(), engine::SpriteRegistry::Get().Find("UI/Lock"));
    // Still tappable: the tap explains what is missing and buys nothing.
    if (!coins) SwipeTo(5);
    TapButton(button);
    Frames(2);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), coins ? game::VehicleEconomy::CoinNotEnoughTip : game::VehicleEconomy::DiamondNotEnoughTip);
    if (!coins) SwipeTo(1);
  }
  EXPECT_EQ(GiftBoxSlotOf(1), -1);

  // Money arriving while the shop is open lights the rows up.
  Data().AddCoins(coinRow.CarCoinPrice());
  Data().AddDiamonds(diamondRow.CarDiamondPrice());
  Frames(2);
  EXPECT_TRUE(coinRow.CoinLook().Affordable());
  EXPECT_TRUE(diamondRow.DiamondLook().Affordable());
  EXPECT_FALSE(coinRow.CoinBuyButton()->GetTransform().Find("Short")->GetGameObject().ActiveSelf());
  EXPECT_EQ(coinRow.CoinBuyButton()->GetGameObject().GetComponent<engine::Image>()->GetColor(), bright);
  EXPECT_EQ(quick.Look().Affordable(), Data().Coins() >= quick.CurrentCarPrice());
}

TEST_F(ShopScenario, TheAdvertisementCarIsGrantedOnlyWhenTheVideoRewards) {
  game::PersistenceData save = Garage({1, 2, 3, 4});  // full: the free car has to wait in the queue
  save.maxUnlockCarLevel = 8;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  OpenShop();
  game::BuyCarEntry& five = Row(5);
  ASSERT_EQ(five.CurrentMode(), Mode::WatchAd);
  Seconds(1.2f);  // the button wakes up once it has seen a ready video

  ads.Script().rewardedShow = game::AdShowOutcome::CloseWithoutReward;
  TapButton(*five.WatchAdButton());
  Frames(5);
  EXPECT_TRUE(Data().ExtraCarLevels().empty());
  EXPECT_EQ(five.CurrentMode(), Mode::WatchAd);
  EXPECT_EQ(ads.showRewardedCalls, 1);

  ads.Script().rewardedShow = game::AdShowOutcome::Complete;
  TapButton(*five.WatchAdButton());
  Frames(5);
  EXPECT_EQ(Data().ExtraCarLevels(), std::vector<int>{5});
  // Once watched, the row sells that car for coins until the shop opens again.
  EXPECT_EQ(five.CurrentMode(), Mode::Coin);
}

TEST_F(ShopScenario, TheAdvertisementCarWaitsForAFreeSlotAndDropsInAsAGiftBox) {
  game::PersistenceData save = Garage({1, 2, 3, 4});  // full
  save.maxUnlockCarLevel = 8;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  UseScriptedAds();
  Record(game::CarBoughtEventArgs::EventId);
  OpenShop();
  Seconds(1.2f);
  TapButton(*Row(5).WatchAdButton());
  Frames(5);
  ASSERT_EQ(Data().ExtraCarLevels(), std::vector<int>{5});
  // While the garage is full the car waits in the queue.
  Seconds(1.0f);
  EXPECT_EQ(Data().ExtraCarLevels(), std::vector<int>{5});
  EXPECT_EQ(Count(game::CarBoughtEventArgs::EventId), 0);

  TapButton(*Shop()->CloseButton());
  ASSERT_TRUE(RunUntil([&] { return !game::UIUtility::IsUIFormOpen(game::UIFormId::BuyCarForm); }, 60));
  // Selling a car frees slot 2; the waiting car drops into it, wrapped.
  Drag(SlotPoint(2), Centre(*Controller().TrashCanRootRectTrans()));
  EXPECT_TRUE(RunUntil([&] { return Slot(2).Status() == game::CarMergeSlotStatus::GiftBox; }, 30));
  EXPECT_EQ(Slot(2).CarLevel(), 5);
  EXPECT_TRUE(Slot(2).IsGiftBoxShown());
  EXPECT_TRUE(Data().ExtraCarLevels().empty());
  EXPECT_EQ(Stored(2), 5);
  EXPECT_EQ(Count(game::CarBoughtEventArgs::EventId), 1);
  // A tap opens it like any bought gift box.
  Tap(SlotPoint(2));
  EXPECT_EQ(Slot(2).Status(), game::CarMergeSlotStatus::Car);
  EXPECT_EQ(Slot(2).CarLevel(), 5);
}

TEST_F(ShopScenario, WaitingCarsFromTheSaveArriveOneAtATimeInQueueOrder) {
  game::PersistenceData save = Garage({1, 0, 0, 0});
  save.maxUnlockCarLevel = 8;
  // A level the car table does not know is no car and must not hold up the rest.
  save.extraCarLevels = {3, 9999, 4, 2, 6};
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Record(game::CarBoughtEventArgs::EventId);
  ASSERT_TRUE(RunUntil([&] { return Count(game::CarBoughtEventArgs::EventId) >= 3; }, 120));
  const std::vector<std::pair<int, int>> expected = {{1, 3}, {2, 4}, {3, 2}};  // (slot, level)
  for (auto [slot, level] : expected) {
    EXPECT_EQ(Slot(slot).Status(), game::CarMergeSlotStatus::GiftBox) << "slot " << slot;
    EXPECT_EQ(Slot(slot).CarLevel(), level) << "slot " << slot;
  }
  // The garage is full again: the last car stays queued and nothing else arrives.
  Seconds(1.0f);
  EXPECT_EQ(Data().ExtraCarLevels(), std::vector<int>{6});
  EXPECT_EQ(Count(game::CarBoughtEventArgs::EventId), 3);
}

TEST_F(ShopScenario, WaitingCarsArriveAFifthOfASecondApart) {
  game::PersistenceData save = Garage({0, 0, 0, 0});
  save.extraCarLevels = {1, 1};
  ASSERT_NO_FATAL_FAILURE(Start(save));
  const std::size_t waiting = Data().ExtraCarLevels().size();
  ASSERT_GT(waiting, 0u);
  ASSERT_TRUE(RunUntil([&] { return Data().ExtraCarLevels().size() < waiting; }, 60));
  const std::size_t afterFirst = Data().ExtraCarLevels().size();
  Frames(6);  // a tenth of a second: too soon for the next car
  EXPECT_EQ(Data().ExtraCarLevels().size(), afterFirst);
  Frames(8);
  EXPECT_LT(Data().ExtraCarLevels().size(), afterFirst);
}

TEST_F(ShopScenario, DraggingTheListScrollsItAndHidesTheRowsOutOfView) {
  game::PersistenceData save = Garage({1, 0, 0, 0});
  save.maxUnlockCarLevel = 20;
  save.coinCount = "1000000000000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::BuyCarForm& shop = OpenShop();
  EXPECT_TRUE(Row(1).IsContentVisible());
  EXPECT_FALSE(Row(30).IsContentVisible());

  // Swipe the list up until level 12's row is near the top.
  SwipeTo(12);
  const float a = shop.EntriesParent()->AnchoredPosition().y;
  ASSERT_NEAR(a, shop.ScrollPositionOfLevel(12), 500);
  EXPECT_FALSE(Row(1).IsContentVisible());
  for (int level = 1; level <= static_cast<int>(shop.Entries().size()); ++level) {
    // A row is shown exactly when some of it lies inside the viewport (one row of margin).
    const float top = shop.ScrollPositionOfLevel(level) - a;
    const float height = Row(level).Rect()->SizeDelta().y;
    const bool inside = top + height > 0 && top < shop.Viewport()->GetRect().height;
    if (inside) {
      EXPECT_TRUE(Row(level).IsContentVisible()) << "level " << level;
    }
  }

  // The row that scrolled into view takes taps like any other.
  int visibleCoinLevel = 0;
  for (int level = 20; level >= 1 && !visibleCoinLevel; --level) {
    const float top = shop.ScrollPositionOfLevel(level) - a;
    if (Row(level).CurrentMode() == Mode::Coin && top > 0 && top + 200 < shop.Viewport()->GetRect().height)
      visibleCoinLevel = level;
  }
  ASSERT_GT(visibleCoinLevel, 1);
  const BigInteger before = Data().Coins();
  TapButton(*Row(visibleCoinLevel).CoinBuyButton());
  Frames(2);
  EXPECT_LT(Data().Coins(), before);
  EXPECT_EQ(GiftBoxSlotOf(visibleCoinLevel), 1);
}

TEST_F(ShopScenario, TheCloseButtonLowersThePanelAndClosesTheShop) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  OpenShop();
  TapButton(*Shop()->CloseButton());
  EXPECT_TRUE(RunUntil([&] { return !game::UIUtility::IsUIFormOpen(game::UIFormId::BuyCarForm); }, 60));
  // It opens again with its rows already built.
  OpenShop();
  EXPECT_EQ(Shop()->Entries().size(), game::VehicleTable::Rows().size());
}

}  // namespace
}  // namespace garage_test
