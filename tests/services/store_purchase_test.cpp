// Store purchases: each finished purchase announced once and credited by the player's record
// (diamond packs, the removal of advertisements), whatever the store reports; the pack buttons'
// look; and the store window driven through pointer events over the desktop store's confirmation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/purchase_result_event_args.h"
#include "core/settings/iap_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "engine/ui/text.h"
#include "garage/forms/right_top_buttons.h"
#include "meta/store/iap_form.h"
#include "services/store/desktop_store.h"
#include "services/store/goods_purchase_button.h"
#include "services/store/purchase_service.h"
#include "services/store/scripted_store.h"
#include "tests/data/player_data_fixture.h"
#include "tests/garage/garage_scenario.h"

namespace game::testing {
namespace {

// A small catalogue of its own keeps these tests independent of the shipped prices. It goes
// through the setting reader, and "d60" leaves out the bonus percentage and the hot mark.
std::shared_ptr<IAPSetting> Catalogue() {
  const std::string json = R"({"removeAdsProductId": "noads", "removeAdsPrice": 2.99, "diamondPurchaseConfigs": [
      {"diamondCount": 60, "price": 0.99, "productId": "d60"},
      {"diamondCount": 330, "price": 4.99, "amountIncreasePercent": 10, "isHotProduct": true, "productId": "d330"}]})";
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  return ReadSettingAsset<IAPSetting>(bytes, "Setting/IAPSetting.asset");
}

// Records every announced purchase result as the product id with "ok" or "no", so a test can
// compare the whole sequence, repeats included.
class PurchaseServiceTest : public PlayerDataFixture {
 protected:
  void SetUp() override {
    PlayerDataFixture::SetUp();
    SettingRegistry::SetIAPSetting(Catalogue());
    // The address of the vector identifies this subscription, and TearDown has to pass the same
    // address to end it.
    GameEvents::Subscribe(PurchaseResultEventArgs::EventId, &announced, [this](const void*, const framework::GameEventArgs& e) {
      const auto* r = EventAs<PurchaseResultEventArgs>(e);
      announced.push_back(r->ProductId() + (r->Success() ? " ok" : " no"));
    });
  }
  // The subscription ends first because its handler writes into this fixture. Installing null then
  // removes the service together with the store it owns, so the next test starts without one.
  void TearDown() override {
    GameEvents::Unsubscribe(PurchaseResultEventArgs::EventId, &announced);
    PurchaseService::Install(nullptr);
    SettingRegistry::SetIAPSetting(nullptr);
    PlayerDataFixture::TearDown();
  }
  // The reference is taken before ownership moves to the service. It stays valid until another
  // store is installed or TearDown installs null.
  ScriptedStore& InstallStore() {
    auto owned = std::make_unique<ScriptedStore>();
    ScriptedStore& store = *owned;
    PurchaseService::Install(std::move(owned));
    return store;
  }
  std::vector<std::string> announced;
};

// Follows the balance, the announcements and the transactions finished with the store side by
// side, since a repeated report must change the last of these but not the first two.
TEST_F(PurchaseServiceTest, CompletedCancelledFailedAndRepeatedPurchasesCreditExactlyOnce) {
  GameDataSystem& player = StartPlayer();
  ScriptedStore& store = InstallStore();
  PurchaseService& service = *PurchaseService::Current();
  // One outcome is used per delivered purchase: "d60" completes, then "d330" is cancelled and
  // fails. The later purchase of "noads" comes after the end of this list and completes.
  store.script = {PurchaseOutcome::Completed, PurchaseOutcome::Cancelled, PurchaseOutcome::Failed};

  ASSERT_TRUE(service.Buy("d60"));
  EXPECT_FALSE(service.Buy("d330"));  // one purchase at a time
  EXPECT_EQ(player.Diamonds(), 0);   // nothing until the store reports
  // Hands over the pending purchase's result, which also frees the service for the next Buy.
  store.Deliver();
  EXPECT_EQ(player.Diamonds(), 60);
  // The store reports the same completion again (a repeated callback, a redelivery): no more.
  store.Report(store.LastReported());
  EXPECT_EQ(player.Diamonds(), 60);
  // The same transaction is finished twice although it was credited once. A repeat left unfinished
  // would stay with the store.
  EXPECT_EQ(store.Finished(), (std::vector<std::string>{"scripted-1", "scripted-1"}));

  ASSERT_TRUE(service.Buy("d330"));
  store.Deliver();  // cancelled
  ASSERT_TRUE(service.Buy("d330"));
  store.Deliver();  // failed
  EXPECT_EQ(player.Diamonds(), 60);
  EXPECT_FALSE(player.IsAdsRemoved());
  // A completion without a transaction cannot be told from its own repeat: nothing is credited.
  store.Report({"d330", PurchaseOutcome::Completed, "", ""});
  EXPECT_EQ(player.Diamonds(), 60);
  // A product outside the catalogue is refused at once, so it leaves no announcement in the list
  // below.
  EXPECT_FALSE(service.Buy("unknown"));
  // The repeated completion of "d60" adds no second entry, and neither does the Buy refused while
  // another was pending. The three "no" entries are the cancellation, the failure and the
  // completion without a transaction.
  EXPECT_EQ(announced, (std::vector<std::string>{"d60 ok", "d330 no", "d330 no", "d330 no"}));

  // The removal of advertisements: set, saved at once, and not offered again.
  ASSERT_TRUE(service.Buy("noads"));
  store.Deliver();
  EXPECT_TRUE(player.IsAdsRemoved());
  EXPECT_FALSE(service.Buy("noads"));
  StopPlayer();
  // The record is read back from the folder, so both checks hold only if the removal and the 60
  // diamonds were really saved.
  GameDataSystem& again = StartPlayer();
  EXPECT_TRUE(again.IsAdsRemoved());
  EXPECT_EQ(again.Diamonds(), 60);
}

// Without a player there is nobody to credit, so the completion is neither finished nor announced
// and the store can report it again later.
TEST_F(PurchaseServiceTest, ACompletionBeforeThePlayerRecordExistsStaysWithTheStore) {
  ScriptedStore& store = InstallStore();
  store.Report({"d60", PurchaseOutcome::Completed, "early-1", ""});
  EXPECT_TRUE(store.Finished().empty());
  EXPECT_TRUE(announced.empty());
  GameDataSystem& player = StartPlayer();
  // The same transaction id must be credited now: the first report may not have marked it as
  // already handled.
  store.Report({"d60", PurchaseOutcome::Completed, "early-1", ""});
  EXPECT_EQ(player.Diamonds(), 60);
  EXPECT_EQ(store.Finished(), std::vector<std::string>{"early-1"});
}

TEST(PurchasePriceTest, ShowsOneOrTwoDecimals) {
  // The price is rounded to two decimals and then loses one trailing zero, but keeps at least one
  // decimal. So 2.50 becomes "$2.5", and 4.999 rounds to 5.00 and shows "$5.0".
  const std::pair<float, const char*> cases[] = {{0.99f, "$0.99"}, {2.5f, "$2.5"}, {3.0f, "$3.0"},
                                                 {19.99f, "$19.99"}, {0.1f, "$0.1"}, {4.999f, "$5.0"}};
  for (const auto& [price, shown] : cases) EXPECT_EQ(PurchaseService::FormatPrice(price), shown) << price;
}

}  // namespace
}  // namespace game::testing

namespace garage_test {
namespace {

class StoreFormScenario : public GarageScenario {
 protected:
  // Null while the window is closed, so the tests also use it to tell whether the store is open.
  game::IAPForm* Store() { return game::UIUtility::GetUIForm<game::IAPForm>(game::UIFormId::IAPForm); }
  // Null when no service is installed or when its store is of another type.
  game::DesktopStore* Desktop() {
    auto* service = game::PurchaseService::Current();
    return service ? dynamic_cast<game::DesktopStore*>(&service->Store()) : nullptr;
  }
  // Taps the centre of the button's rectangle and does not call its handler, so the click takes
  // the same way as a player's.
  void TapButton(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    Tap(Centre(*button->GetGameObject().GetTransformAs<engine::RectTransform>()));
  }
  void OpenStore() {
    auto* side = Form()->GetGameObject().GetComponentInChildren<game::RightTopButtons>();
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->IapShopButton()->GetGameObject().ActiveInHierarchy());
    TapButton(side->IapShopButton());
    ASSERT_TRUE(RunUntil([&] { return Store() != nullptr; }, 60));
    Seconds(0.5f);  // the window scales in
  }
};

TEST_F(StoreFormScenario, ThePlayerBuysAPackCancelsOneAndRemovesAdvertisementsForGood) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  // The banner has to be on screen first, or its absence after the removal would prove nothing.
  ASSERT_TRUE(RunUntil([&] { return ads.BannerShown(); }, 1800));
  OpenStore();
  game::IAPForm& store = *Store();
  const auto& packs = store.PackButtons();
  ASSERT_EQ(packs.size(), 5u);  // the shipped catalogue
  EXPECT_EQ(packs[0]->GoodsCountText()->GetText(), "60");
  EXPECT_EQ(packs[0]->PriceText()->GetText(), "$0.99");
  EXPECT_FALSE(packs[0]->IsBonusShown());
  EXPECT_FALSE(packs[0]->IsHotShown());
  EXPECT_EQ(packs[1]->AmountIncreasePercentText()->GetText(), "+10%");
  EXPECT_TRUE(packs[1]->IsBonusShown());
  EXPECT_TRUE(packs[1]->IsHotShown());

  // A pack, confirmed.
  const int before = Data().Diamonds();
  TapButton(packs[1]->Button());
  // The confirmation screen appears only once a pack has been tapped, and the purchase waits there
  // for one of its two buttons.
  ASSERT_NE(Desktop()->Screen(), nullptr);
  TapButton(Desktop()->Screen()->BuyButton());
  // Measured against the balance before the purchase, so the test does not depend on what the save
  // began with.
  EXPECT_EQ(Data().Diamonds(), before + 330);
  EXPECT_EQ(store.DiamondText()->GetText(), std::to_string(before + 330));
  EXPECT_EQ(store.StatusText()->GetText(), "+330 diamonds. Thank you!");
  // The completed transaction was finished, so the desktop store has nothing left to report again.
  EXPECT_TRUE(Desktop()->Unfinished().empty());

  // A pack, cancelled on the confirmation: nothing changes.
  TapButton(packs[0]->Button());
  ASSERT_NE(Desktop()->Screen(), nullptr);
  TapButton(Desktop()->Screen()->CancelButton());
  EXPECT_EQ(Data().Diamonds(), before + 330);
  EXPECT_EQ(store.StatusText()->GetText(), "The purchase did not go through; nothing was charged");

  // The removal: banners go at once, interstitials stop, rewarded videos stay.
  TapButton(store.RemoveAdsButton());
  TapButton(Desktop()->Screen()->BuyButton());
  EXPECT_TRUE(Data().IsAdsRemoved());
  EXPECT_TRUE(store.IsRemoveAdsOwnedShown());
  // Gives the advertisement code two frames to act on the removal before the banner is checked.
  Frames(2);
  EXPECT_FALSE(ads.BannerShown());
  EXPECT_FALSE(game::AdSystem::Get()->CanShowInterstitial());
  EXPECT_TRUE(game::AdSystem::Get()->IsRewardedVideoReady());
  TapButton(store.CloseButton());
  Seconds(0.5f);
  EXPECT_EQ(Store(), nullptr);

  // After a restart the removal holds.
  game->Shutdown();
  // The form, its buttons and the advertisement provider referred to above belong to the old run,
  // so everything below is fetched anew through the helpers.
  game.reset();
  game::testing::GameStart start;
  // No save is given this time, so the game continues from what the first run stored, and the
  // removal and the diamonds must come from there.
  start.entrance = "ProcedureMergeTest";
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  ASSERT_TRUE(RunUntil([&] { return Form() != nullptr; }));
  EXPECT_TRUE(Data().IsAdsRemoved());
  EXPECT_EQ(Data().Diamonds(), before + 330);
  OpenStore();
  EXPECT_TRUE(Store()->IsRemoveAdsOwnedShown());
  EXPECT_FALSE(Store()->RemoveAdsButton()->IsInteractable());
}

}  // namespace
}  // namespace garage_test
