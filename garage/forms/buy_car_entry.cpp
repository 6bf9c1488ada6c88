/*
 * Fills one shop row for a car level and switches it between four purchase modes, passing
 * purchases on to callbacks supplied by its owner. Bind takes the row's parts from the template
 * and Initialize wires the buttons, so both come before the row is filled. SetCarLevel has to
 * precede the coin and diamond setters, because they price whatever level is stored. The icon
 * arrives through a loader callback, which reads the dimmed flag at that moment to choose its
 * tint.
 */
#include "garage/forms/buy_car_entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/assets/sprite_asset.h"
#include "core/game_exception.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "data/vehicle_economy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "art/art_library.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {

/** "LEMON HATCHBACK" from the level's look, or "CAR 7" when no look is known. */
std::string CarName(int level) {
  // This fallback stays when the level has no style or the style's shape has no entry in the
  // enum's name list.
  std::string name = fmt::format("CAR {0}", level);
  if (CarModelBuilder* cars = ArtLibrary::Get().Cars(); cars && cars->Styles().HasLevel(level)) {
    const CarStyle& style = cars->Styles().ForLevel(level);
    for (const auto& shape : EnumNames(CarBodyShape{}))
      if (shape.value == style.shape) name = fmt::format("{0} {1}", style.paletteName, shape.name);
  }
  // The parameter is unsigned char because toupper is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}
}  // namespace

BuyCarEntry::~BuyCarEntry() = default;

// Parts bound with Required are used without a null check later on; the name text is bound with
// Field and tested before use.
void BuyCarEntry::Bind(framework::TemplateBinder& b) {
  b.Required("contentGameObject", contentGameObject);
  b.Required("carLevelText", carLevelText);
  b.Field("carNameText", carNameText);
  b.Required("carIconImage", carIconImage);
  b.Required("coinBuyButton", coinBuyButton);
  b.Required("coinPriceText", coinPriceText);
  b.Required("diamondBuyButton", diamondBuyButton);
  b.Required("diamondPriceText", diamondPriceText);
  b.Required("watchAdButton", watchAdButton);
  b.Required("lockedButton", lockedButton);
  b.Field("lockedColor", lockedColor);
  b.Field("coinShortMark", coinShortMark);
  b.Field("diamondShortMark", diamondShortMark);
}

void BuyCarEntry::Initialize() {
  // The callback is looked up at the press, so SetCallback may run after this or replace it later.
  // Running Initialize twice would add a second listener and buy twice per press.
  coinBuyButton->OnClick().AddListener([this] {
    if (onCoinBuy) onCoinBuy(*this);
  });
  diamondBuyButton->OnClick().AddListener([this] {
    if (onDiamondBuy) onDiamondBuy(*this);
  });
  watchAdButton->OnClick().AddListener([this] { WatchAd(); });
  coinLook.Attach(coinBuyButton->GetGameObject().GetComponent<engine::Image>(), coinPriceText, coinShortMark);
  diamondLook.Attach(diamondBuyButton->GetGameObject().GetComponent<engine::Image>(), diamondPriceText, diamondShortMark);
}

// A balance equal to the price is enough: 500 coins pay for a price of 500, 499 do not. Without a
// data system both prices count as affordable.
void BuyCarEntry::RefreshAffordability() {
  GameDataSystem* data = GameDataSystem::Get();
  coinLook.SetAffordable(!data || data->Coins() >= coinPrice);
  diamondLook.SetAffordable(!data || data->Diamonds() >= diamondPrice);
}

void BuyCarEntry::SetCallback(Callback coin, Callback diamond, Callback adReward) {
  onCoinBuy = std::move(coin);
  onDiamondBuy = std::move(diamond);
  onAdReward = std::move(adReward);
}

void BuyCarEntry::OnDisable() {
  ReleaseIcon();
  StopWatchAdShake();
}

void BuyCarEntry::ReleaseIcon() {
  // Release is true only if a sprite was held; the image must then drop it too, or it would go on
  // pointing at an unloaded icon.
  if (icon.Release() && carIconImage) carIconImage->SetSprite(nullptr);
}

void BuyCarEntry::StopWatchAdShake() {
  if (!watchAdButton) return;
  engine::Transform& t = watchAdButton->GetTransform();
  // Tweens go first, since one left running would overwrite the rotation reset below.
  tween::KillTweensOf(&t);
  t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void BuyCarEntry::SetCarLevel(int level) {
  if (level == carLevel) return;
  carLevel = level;
  carLevelText->SetText(fmt::format("Lv.{0}", level));
  if (carNameText) carNameText->SetText(CarName(level));
  ReleaseIcon();
  const VehicleRow* row = VehicleTable::Find(level);
  engine::GameObject& iconObject = carIconImage->GetGameObject();
  if (!row) {
    iconObject.SetActive(false);
    return;
  }
  iconObject.SetActive(true);
  // Made transparent before the load starts, because an icon already at hand runs the callback
  // inside Load; doing this afterwards would wipe the tint set there.
  carIconImage->SetColor({1, 1, 1, 0});
  icon.Load(level, [this](const std::shared_ptr<SpriteAsset>& asset) {
    carIconImage->SetSprite(asset->sprite);
    // A dimmed icon keeps its locked colour; the fade only brings the alpha up.
    engine::Color target = dimmed ? lockedColor : engine::Color(1, 1, 1, 1);
    carIconImage->SetColor({target.r, target.g, target.b, 0});
    // Fades over 0.2 seconds to alpha 1, or to the locked colour's own alpha, 0.85 by default,
    // when dimmed.
    tween::DoFade(*carIconImage, target.a, 0.2f);
  });
}

void BuyCarEntry::ShowOnly(engine::Button* active) {
  for (engine::Button* button : {coinBuyButton, diamondBuyButton, watchAdButton, lockedButton})
    button->GetGameObject().SetActive(button == active);
}

void BuyCarEntry::SetAsBuyByCoinButton() {
  mode = Mode::Coin;
  StopWatchAdShake();
  ShowOnly(coinBuyButton);
  // The price is stored before RefreshAffordability, which compares the balance with this field.
  coinPrice = VehicleEconomy::GetCarCoinPrice(carLevel);
  coinPriceText->SetText(BigNumberUtility::FormatBigInteger(coinPrice));
  RefreshAffordability();
}

void BuyCarEntry::SetAsBuyByDiamondButton() {
  const VehicleRow* row = VehicleTable::Find(carLevel);
  // Thrown before anything is changed, so the row keeps its earlier mode, button and price.
  if (!row) throw GameException(fmt::format("{0} no key: {1}", "VehicleTable", carLevel));
  mode = Mode::Diamond;
  StopWatchAdShake();
  ShowOnly(diamondBuyButton);
  diamondPrice = row->diamondPrice;
  diamondPriceText->SetText(BigNumberUtility::FormatInt(diamondPrice));
  RefreshAffordability();
}

void BuyCarEntry::ShowAdButton() {
  mode = Mode::WatchAd;
  ShowOnly(watchAdButton);
  adOffer.ReportShown();
}

void BuyCarEntry::Lock() {
  mode = Mode::Locked;
  StopWatchAdShake();
  ShowOnly(lockedButton);
}

// While no sprite is held after SetCarLevel, the image has alpha 0 and min(0, 0.85) keeps it
// invisible; the load callback picks up the flag later. Once a sprite is held, the full target
// colour applies at once.
void BuyCarEntry::DimIcon(bool dim) {
  dimmed = dim;
  const float alpha = carIconImage->GetColor().a;
  engine::Color c = dim ? lockedColor : engine::Color(1, 1, 1, 1);
  // An icon still fading in keeps its alpha; the fade brings it up.
  if (!icon.Sprite()) c.a = std::min(alpha, c.a);
  carIconImage->SetColor(c);
}

void BuyCarEntry::SetVisible(bool visible) {
  if (contentGameObject->ActiveSelf() != visible) contentGameObject->SetActive(visible);
}

bool BuyCarEntry::IsContentVisible() const { return contentGameObject->ActiveSelf(); }

void BuyCarEntry::PlayPurhcaseAnim() {
  engine::Transform& icon = carIconImage->GetTransform();
  // Ends an earlier pop still running, so that two purchases in a row do not leave two tweens
  // driving one scale. OutBack overshoots full size slightly before settling.
  tween::KillTweensOf(&icon);
  icon.SetLocalScale(engine::Vector3(0.5f));
  tween::DoScale(icon, 1.0f, 0.5f)->SetEase(tween::Ease::OutBack);
}

void BuyCarEntry::WatchAd() {
  RewardedAdOffer::Outcome outcome;
  // Granting the car is left to the owner's callback, looked up when the reward comes in and not
  // at the press.
  outcome.rewarded = [this] {
    if (onAdReward) onAdReward(*this);
  };
  adOffer.Press(std::move(outcome));
}

engine::Vector3 BuyCarEntry::CarIconWorldPosition() const { return carIconImage->GetTransform().Position(); }

engine::RectTransform* BuyCarEntry::Rect() const { return GetGameObject().GetTransformAs<engine::RectTransform>(); }

}  // namespace game
