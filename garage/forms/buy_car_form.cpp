/*
 * Runs the car shop: it builds a row per vehicle table entry, decides how each row sells and
 * carries out purchases. OnInit loads the row template and spawns BuildEntries; OnOpen and the end
 * of the build both run RefreshEntries over the rows that exist by then. ComputeWindow turns the
 * player's progress into level limits, and Classify maps a level to a mode within them. Rows
 * report back through callbacks to OnCoinBuy, OnDiamondBuy and OnAdReward, which share one gift
 * box animation. The entries vector is in level order, and lookup and culling rely on that.
 */
#include "garage/forms/buy_car_form.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/assets/asset_path.h"
#include "core/events/coin_changed_event_args.h"
#include "core/events/diamond_changed_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "data/vehicle_economy.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/framework.h"
#include "framework/task/task.h"
#include "framework/templates/template_asset.h"
#include "framework/templates/template_binder.h"
#include "services/ads/ad_system.h"
#include "services/audio/sound_sets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {

BuyCarForm::~BuyCarForm() {
  // A form destroyed without OnClose still has its handlers registered, and they capture this.
  if (subscribed) {
    GameEvents::Unsubscribe(CoinChangedEventArgs::EventId, this);
    GameEvents::Unsubscribe(DiamondChangedEventArgs::EventId, this);
  }
  // At shutdown the framework can be gone before the form, so the template is handed back only
  // while it exists.
  if (entryTemplate && framework::Framework::Exists()) framework::Framework::Get().Resources().UnloadAsset(entryTemplate);
}

void BuyCarForm::Bind(framework::TemplateBinder& b) {
  b.Required("buyCarsPanelRoot", buyCarsPanelRoot);
  b.Required("closeButton", closeButton);
  b.Required("carPurchaseEntriesParent", carPurchaseEntriesParent);
  b.Required("carPurchaseEntriesViewRectTrans", carPurchaseEntriesViewRectTrans);
  b.Required("buyCarEntryTemplate", buyCarEntryTemplate);
  b.Field("entriesTopPadding", entriesTopPadding);
  b.Field("entriesBottomPadding", entriesBottomPadding);
  b.Field("entriesSpacing", entriesSpacing);
  b.Required("giftBoxImage", giftBoxImage);
  b.Field("giftBoxLiftUpDistance", giftBoxLiftUpDistance);
  b.Field("giftBoxLiftUpAnimTime", giftBoxLiftUpAnimTime);
  b.Field("giftBoxLiftUpScaleUp", giftBoxLiftUpScaleUp);
  b.Field("purchaseParticles", purchaseParticles);
}

BuyCarForm::ShopWindow BuyCarForm::ComputeWindow(int maxUnlockLevel, const GameSetting* setting) {
  const VehicleRow* row = VehicleTable::Find(maxUnlockLevel);
  if (!row) throw GameException(fmt::format("{0} no key: {1}", "VehicleTable", maxUnlockLevel));
  // With quickBuyCarLevel 5, offsets 1 and 2 and level 10 unlocked, coinMax is 6 and diamondMax is
  // 8. With quickBuyCarLevel 3 and level 3 unlocked, the sum 4 is cut to 3 and diamondMax becomes
  // 5. The upper bound is held at 0 or more because std::clamp needs a low bound that does not
  // exceed the high one.
  const int coinOffset = setting ? setting->InShopCarLevelHigherThanQuickBuyCarLevel() : 1;
  const int diamondOffset = setting ? setting->InShopDiamondBuyCarLevelHigherThanCoinBuyCarLevel() : 2;
  ShopWindow window;
  window.maxUnlockLevel = maxUnlockLevel;
  window.quickBuyLevel = row->quickBuyCarLevel;
  // Never sell a level above the highest the player has reached.
  window.coinMax = std::clamp(window.quickBuyLevel + coinOffset, 0, std::max(maxUnlockLevel, 0));
  window.diamondMax = window.coinMax + diamondOffset;
  return window;
}

// The limits are tested from the top down, so their order matters. With coinMax 6 and diamondMax
// 8, level 9 is Locked, 7 and 8 are Diamond, 6 is WatchAd when an ad is ready, and 5 is Coin.
BuyCarEntry::Mode BuyCarForm::Classify(int level, const ShopWindow& window, bool adReady) {
  if (level > window.diamondMax) return BuyCarEntry::Mode::Locked;
  if (level > window.coinMax) return BuyCarEntry::Mode::Diamond;
  // The first car is never the advertisement's: a new player needs it for coins.
  if (level > 1 && level == window.coinMax && adReady) return BuyCarEntry::Mode::WatchAd;
  return BuyCarEntry::Mode::Coin;
}

bool BuyCarForm::AdReady() {
  AdSystem* ads = AdSystem::Get();
  return ads && ads->IsRewardedVideoReady();
}

void BuyCarForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  closeButton->OnClick().AddListener([this] { ClosePanel(); });
  // The resting height has to be read before OnOpen first moves the panel to 0.
  panelRestY = buyCarsPanelRoot->AnchoredPosition().y;
  entryTemplate = framework::Framework::Get().Resources().LoadAssetNow<framework::TemplateAsset>(
      AssetPath::GetGameAsset(buyCarEntryTemplate));
  if (!entryTemplate) throw GameException(fmt::format("{0} could not be loaded", buyCarEntryTemplate));
  // The content's top stays put while rows are added below it.
  carPurchaseEntriesParent->SetAnchorMin({0, 1});
  carPurchaseEntriesParent->SetAnchorMax({1, 1});
  carPurchaseEntriesParent->SetPivot({0.5f, 1});
  carPurchaseEntriesParent->SetAnchoredPosition({0, 0});
  LayOutContent();
  buildTask = tasks.Spawn(BuildEntries());
}

void BuyCarForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  closing = false;
  tween::KillTweensOf(buyCarsPanelRoot);
  buyCarsPanelRoot->SetAnchoredPosition({0, 0});
  tween::DoAnchorPosY(*buyCarsPanelRoot, panelRestY, 0.3f)->SetEase(tween::Ease::OutBack);
  giftBoxImage->GetGameObject().SetActive(false);
  // Unlocks and ad availability may have changed since the last opening. On the first one this
  // covers just the rows built so far; BuildEntries classifies the others.
  RefreshEntries();
  if (!subscribed) {
    subscribed = true;
    // Earnings keep coming while the shop is open: rows light up as soon as they can be paid.
    auto refresh = [this](const void*, const framework::GameEventArgs&) {
      // Only affordability is updated here; a change of coins or diamonds does not move a row to
      // another mode.
      for (BuyCarEntry* entry : entries) entry->RefreshAffordability();
    };
    GameEvents::Subscribe(CoinChangedEventArgs::EventId, this, refresh);
    GameEvents::Subscribe(DiamondChangedEventArgs::EventId, this, refresh);
  }
}

void BuyCarForm::OnUpdate(float elapsed, float realElapsed) {
  UIFormLogic::OnUpdate(elapsed, realElapsed);
  CullEntries();
}

void BuyCarForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  tween::KillTweensOf(buyCarsPanelRoot);
  if (subscribed) {
    subscribed = false;
    GameEvents::Unsubscribe(CoinChangedEventArgs::EventId, this);
    GameEvents::Unsubscribe(DiamondChangedEventArgs::EventId, this);
  }
  closing = false;
  UIFormLogic::OnClose(isShutdown, userData);
}

bool BuyCarForm::IsBuilding() const { return framework::TaskScheduler::Get().IsRunning(buildTask); }

BuyCarEntry* BuyCarForm::EntryOfLevel(int level) const {
  if (level < 1 || level > static_cast<int>(entries.size())) return nullptr;
  // Rows are pushed in order from level 1, so level 3 sits at index 2.
  return entries[static_cast<std::size_t>(level - 1)];
}

BuyCarEntry* BuyCarForm::CreateEntry(int level) {
  framework::TemplateInstance instance = entryTemplate->Instantiate(carPurchaseEntriesParent);
  auto* entry = dynamic_cast<BuyCarEntry*>(instance.logic);
  if (!entry) {
    // Destroyed before the throw, or the unusable instance would stay in the list's content.
    if (instance.root) engine::GameObject::Destroy(instance.root);
    throw GameException(fmt::format("{0} is not a BuyCarEntry template", buyCarEntryTemplate));
  }
  engine::RectTransform* rect = entry->Rect();
  // Measured once and then used for every position, so all rows are taken to be equally high.
  if (entryHeight <= 0) entryHeight = rect->SizeDelta().y;
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  const float step = entryHeight + entriesSpacing;
  // Anchor and pivot are at the top edge, so rows go down with negative y: with top padding 10,
  // height 180 and spacing 20, level 3 lands at -(10 + 2 * 200) = -410.
  rect->SetAnchoredPosition({0, -(entriesTopPadding + static_cast<float>(level - 1) * step)});
  entry->GetGameObject().SetActive(true);
  entry->Initialize();
  entry->SetCallback([this](BuyCarEntry& e) { OnCoinBuy(e); }, [this](BuyCarEntry& e) { OnDiamondBuy(e); },
                     [this](BuyCarEntry& e) { OnAdReward(e); });
  entry->SetCarLevel(level);
  return entry;
}

void BuyCarForm::LayOutContent() {
  const int n = static_cast<int>(entries.size());
  float height = entriesTopPadding + entriesBottomPadding;
  // There is one gap fewer than rows: three rows of 180 with spacing 20 and two paddings of 10
  // give 20 + 540 + 40 = 600.
  if (n > 0) height += static_cast<float>(n) * entryHeight + static_cast<float>(n - 1) * entriesSpacing;
  carPurchaseEntriesParent->SetSizeDelta({0, height});
}

framework::Task<void> BuyCarForm::BuildEntries() {
  // The row count serves as the highest level, so levels are taken to run from 1 without gaps.
  levelCount = static_cast<int>(VehicleTable::Rows().size());
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) {
    RefreshEntries();
    co_return;
  }
  // The window is taken once: rows built later in the same opening match the first ones.
  const ShopWindow window = ComputeWindow(data->MaxUnlockCarLevel(), SettingRegistry::GameSetting().get());
  const bool adReady = AdReady();
  for (int level = 1; level <= levelCount; ++level) {
    BuyCarEntry* entry = CreateEntry(level);
    Classify(*entry, window, adReady);
    entry->DimIcon(level > window.maxUnlockLevel);
    entries.push_back(entry);
    LayOutContent();
    co_await framework::NextFrame();
  }
  // The limits and the ad answer taken above may be out of date many frames later, so all rows are
  // classified once more.
  RefreshEntries();
}

void BuyCarForm::Classify(BuyCarEntry& entry, const ShopWindow& window, bool adReady) {
  switch (Classify(entry.CarLevel(), window, adReady)) {
    case BuyCarEntry::Mode::Locked:
      entry.Lock();
      break;
    case BuyCarEntry::Mode::Diamond:
      entry.SetAsBuyByDiamondButton();
      break;
    case BuyCarEntry::Mode::WatchAd:
      entry.ShowAdButton();
      break;
    default:
      entry.SetAsBuyByCoinButton();
      break;
  }
}

void BuyCarForm::RefreshEntries() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  const ShopWindow window = ComputeWindow(data->MaxUnlockCarLevel(), SettingRegistry::GameSetting().get());
  const bool adReady = AdReady();
  for (BuyCarEntry* entry : entries) {
    Classify(*entry, window, adReady);
    entry->DimIcon(entry->CarLevel() > window.maxUnlockLevel);
  }
}

void BuyCarForm::CullEntries() {
  const float step = entryHeight + entriesSpacing;
  if (step <= 0 || entries.empty()) return;
  const float a = carPurchaseEntriesParent->AnchoredPosition().y;
  const float viewHeight = carPurchaseEntriesViewRectTrans->GetRect().height;
  // Rounding outwards keeps partly visible rows. With no padding, step 200, offset 450 and a view
  // of 600, first is floor(2.25) = 2 and last is ceil(5.25) = 6, so levels 3 to 7 are shown.
  const int first = static_cast<int>(std::floor((a - entriesTopPadding) / step));
  const int last = static_cast<int>(std::ceil((a + viewHeight - entriesTopPadding) / step));
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) entries[static_cast<std::size_t>(i)]->SetVisible(first <= i && i <= last);
}

float BuyCarForm::ScrollPositionOfLevel(int level) const {
  // The same sum as in CreateEntry with the sign turned, so both must change together: the row
  // placed at -410 needs an offset of 410.
  return entriesTopPadding + static_cast<float>(level - 1) * (entryHeight + entriesSpacing);
}

void BuyCarForm::ClosePanel() {
  // A second press during the slide must not restart it; the form itself closes only when the
  // slide completes.
  if (closing) return;
  closing = true;
  tween::KillTweensOf(buyCarsPanelRoot);
  tween::DoAnchorPosY(*buyCarsPanelRoot, 0.0f, 0.3f)
      ->SetEase(tween::Ease::OutQuart)
      ->OnComplete([] { UIUtility::CloseUIForm(UIFormId::BuyCarForm); });
}

void BuyCarForm::OnCoinBuy(BuyCarEntry& entry) {
  const BuyCarResult result =
      VehicleEconomy::BuyCarWithCoins(entry.CarLevel(), entry.CarCoinPrice(), PurchaseType::PurchaseInShop);
  // Only a full garage is answered with a sound; any other failure leaves the row as it was.
  if (result == BuyCarResult::GarageIsFull) SoundSets::PlayMainSound(GarageSound::GarageFull);
  if (result != BuyCarResult::Success) return;
  PlayGiftBoxLift(entry);
  // The next car of this level costs more.
  entry.SetAsBuyByCoinButton();
}

void BuyCarForm::OnDiamondBuy(BuyCarEntry& entry) {
  const BuyCarResult result =
      VehicleEconomy::BuyCarWithDiamonds(entry.CarLevel(), entry.CarDiamondPrice(), PurchaseType::PurchaseInShop);
  if (result == BuyCarResult::GarageIsFull) SoundSets::PlayMainSound(GarageSound::GarageFull);
  if (result == BuyCarResult::Success) PlayGiftBoxLift(entry);
}

void BuyCarForm::OnAdReward(BuyCarEntry& entry) {
  // The car waits in the air-drop queue until a slot is free.
  if (GameDataSystem* data = GameDataSystem::Get()) data->AddExtraCar(entry.CarLevel());
  PlayGiftBoxLift(entry);
  // The row now sells for coins until RefreshEntries next asks whether an ad is ready.
  entry.SetAsBuyByCoinButton();
}

void BuyCarForm::PlayGiftBoxLift(BuyCarEntry& entry) {
  engine::RectTransform& box = *giftBoxImage->GetRectTransform();
  giftBoxImage->GetGameObject().SetActive(true);
  // All rows share one box, so a quick second purchase restarts it. The scale and move tweens
  // target the rect and the fade targets the image, hence the two kills.
  tween::KillTweensOf(&box);
  tween::KillTweensOf(giftBoxImage);
  box.SetLocalScale(engine::Vector3(1));
  tween::DoScale(box, giftBoxLiftUpScaleUp, giftBoxLiftUpAnimTime);
  // The box must be on the car icon before the next line reads its anchored y as the start of the
  // lift.
  box.SetPosition(entry.CarIconWorldPosition());
  tween::DoAnchorPosY(box, box.AnchoredPosition().y + giftBoxLiftUpDistance, giftBoxLiftUpAnimTime);
  // An earlier fade may have left the image transparent. After this one the box stays active but
  // invisible until OnOpen deactivates it.
  giftBoxImage->SetColor(engine::Colors::White);
  tween::DoFade(*giftBoxImage, 0.0f, giftBoxLiftUpAnimTime);
  entry.PlayPurhcaseAnim();
  if (purchaseParticles) {
    purchaseParticles->GetTransform().SetPosition(entry.CarIconWorldPosition());
    purchaseParticles->Play(false);
  }
}

}  // namespace game
