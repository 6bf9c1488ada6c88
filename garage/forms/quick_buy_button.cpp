/*
 * Shows one car with its price on a button and buys it on a tap. Refresh works out the level and
 * the price, and runs on opening, after a tap and when a car is unlocked; a change of coins only
 * needs RefreshAffordability, which compares them with the price already shown. Event handlers are
 * held from OnOpen to OnClose.
 */
#include "garage/forms/quick_buy_button.h"

#include <fmt/format.h>

#include "core/assets/sprite_asset.h"
#include "core/events/car_unlocked_event_args.h"
#include "core/events/coin_changed_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "data/vehicle_economy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "services/audio/sound_sets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
const VehicleRow& RequireVehicle(int level) {
  const VehicleRow* row = VehicleTable::Find(level);
  if (!row) throw GameException(fmt::format("{0} no key: {1}", "VehicleTable", level));
  return *row;
}
}  // namespace

QuickBuyButton::~QuickBuyButton() = default;

void QuickBuyButton::Bind(framework::TemplateBinder& b) {
  b.Required("button", button);
  b.Required("carIconImage", carIconImage);
  b.Required("priceText", priceText);
  b.Field("shortMark", shortMark);
}

void QuickBuyButton::OnInit() {
  button->OnClick().AddListener([this] { OnClick(); });
  look.Attach(button->GetGameObject().GetComponent<engine::Image>(), priceText, shortMark);
}

void QuickBuyButton::OnOpen() {
  // OnClose released the icon, so the remembered level is cleared too; with the old level kept,
  // Refresh would see no change and load no icon.
  quickBuyLevel = 0;
  price = 0;
  Refresh();
  if (!subscribed) {
    GameEvents::Subscribe(CarUnlockedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (EventAs<CarUnlockedEventArgs>(e)) Refresh();
    });
    GameEvents::Subscribe(CoinChangedEventArgs::EventId, this,
                          [this](const void*, const framework::GameEventArgs&) { RefreshAffordability(); });
    subscribed = true;
  }
}

void QuickBuyButton::OnClose(bool) {
  ReleaseIcon();
  if (subscribed) {
    GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
    GameEvents::Unsubscribe(CoinChangedEventArgs::EventId, this);
    subscribed = false;
  }
}

void QuickBuyButton::ReleaseIcon() {
  if (icon.Release() && carIconImage) carIconImage->SetSprite(nullptr);
}

void QuickBuyButton::Refresh() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  const int level = RequireVehicle(data->MaxUnlockCarLevel()).quickBuyCarLevel;
  if (level != quickBuyLevel) {
    quickBuyLevel = level;
    ReleaseIcon();
    // Transparent until the new sprite arrives, then faded in by the load callback.
    carIconImage->SetColor({1, 1, 1, 0});
    // Called for its exception alone: a quick-buy level without a table row stops here, before its
    // icon is asked for.
    RequireVehicle(level);
    icon.Load(level, [this](const std::shared_ptr<SpriteAsset>& asset) {
      carIconImage->SetSprite(asset->sprite);
      tween::DoFade(*carIconImage, 1.0f, 0.2f);
    });
  }
  BigInteger current = VehicleEconomy::GetCarCoinPrice(quickBuyLevel);
  if (current != price) {
    price = current;
    priceText->SetText(BigNumberUtility::FormatBigInteger(price));
  }
  RefreshAffordability();
}

void QuickBuyButton::RefreshAffordability() {
  GameDataSystem* data = GameDataSystem::Get();
  // With no data or no level yet the button keeps its normal look. Coins equal to the price are
  // enough: 100 coins pay a price of 100.
  look.SetAffordable(!data || quickBuyLevel <= 0 || data->Coins() >= price);
}

void QuickBuyButton::OnClick() {
  if (quickBuyLevel <= 0) return;
  engine::Transform& icon = carIconImage->GetTransform();
  // Quick taps would otherwise leave two tweens pulling at the same scale.
  tween::KillTweensOf(&icon);
  icon.SetLocalScale(engine::Vector3(0.5f));
  tween::DoScale(icon, 1.0f, 0.5f)->SetEase(tween::Ease::OutBack);
  // Passes the price on display, which is the one the player agreed to.
  const BuyCarResult result = VehicleEconomy::BuyCarWithCoins(quickBuyLevel, price, PurchaseType::QuickPurchase);
  if (result == BuyCarResult::GarageIsFull) SoundSets::PlayMainSound(GarageSound::GarageFull);
  // The price rises after a purchase.
  Refresh();
}

}  // namespace game
