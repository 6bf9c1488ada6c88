#pragma once
// One row of the car shop: a car level with its icon and exactly one of four buttons, buy for
// coins (the price rises with every car of the level bought), buy for diamonds, a free car for
// watching an advertisement, or locked. Rows outside the list's viewport hide their content.
#include <functional>
#include <memory>

#include "data/big_number/big_number_utility.h"
#include "engine/math/types.h"
#include "framework/templates/template_logic.h"
#include "garage/car_icon_loader.h"
#include "garage/forms/price_tag_look.h"
#include "services/ads/rewarded_ad_offer.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SpriteAsset;

class BuyCarEntry final : public framework::TemplateLogic {
 public:
  enum class Mode { None, Coin, Diamond, WatchAd, Locked };
  using Callback = std::function<void(BuyCarEntry&)>;

  ~BuyCarEntry() override;
  void Bind(framework::TemplateBinder& b) override;
  /** Once, right after the row was built: hooks up its buttons. */
  void Initialize();

  void SetCallback(Callback onCoinBuy, Callback onDiamondBuy, Callback onAdReward);
  /** Shows a level's number, name and icon; nothing when it already shows that level. */
  void SetCarLevel(int level);
  /** Takes the level's current coin price. */
  void SetAsBuyByCoinButton();
  /** Takes the level's diamond price; GameException for a level without a vehicle row. */
  void SetAsBuyByDiamondButton();
  void ShowAdButton();
  void Lock();
  /** Levels the player has not unlocked yet show their icon in the locked colour. */
  void DimIcon(bool dim);
  void SetVisible(bool visible);
  void PlayPurhcaseAnim();
  /** Dims the coin or diamond button while the player cannot pay its price. */
  void RefreshAffordability();
  /** Shows a rewarded advertisement if one is ready; its success grants the car. */
  void WatchAd();

  int CarLevel() const { return carLevel; }
  Mode CurrentMode() const { return mode; }
  const BigInteger& CarCoinPrice() const { return coinPrice; }
  int CarDiamondPrice() const { return diamondPrice; }
  bool IsContentVisible() const;
  engine::Vector3 CarIconWorldPosition() const;
  engine::RectTransform* Rect() const;
  engine::Button* CoinBuyButton() const { return coinBuyButton; }
  engine::Button* DiamondBuyButton() const { return diamondBuyButton; }
  engine::Button* WatchAdButton() const { return watchAdButton; }
  engine::Button* LockedButton() const { return lockedButton; }
  engine::Text* CoinPriceText() const { return coinPriceText; }
  engine::Text* DiamondPriceText() const { return diamondPriceText; }
  engine::Image* CarIconImage() const { return carIconImage; }
  const PriceTagLook& CoinLook() const { return coinLook; }
  const PriceTagLook& DiamondLook() const { return diamondLook; }

 protected:
  void OnDisable() override;

 private:
  void ShowOnly(engine::Button* active);
  void StopWatchAdShake();
  void ReleaseIcon();

  engine::GameObject* contentGameObject = nullptr;
  engine::Text* carLevelText = nullptr;
  engine::Text* carNameText = nullptr;
  engine::Image* carIconImage = nullptr;
  engine::Button* coinBuyButton = nullptr;
  engine::Text* coinPriceText = nullptr;
  engine::Button* diamondBuyButton = nullptr;
  engine::Text* diamondPriceText = nullptr;
  engine::Button* watchAdButton = nullptr;
  engine::Button* lockedButton = nullptr;
  engine::Color lockedColor{0.1f, 0.1f, 0.12f, 0.85f};
  engine::GameObject* coinShortMark = nullptr;
  engine::GameObject* diamondShortMark = nullptr;
  PriceTagLook coinLook, diamondLook;

  Callback onCoinBuy, onDiamondBuy, onAdReward;
  int carLevel = 0;
  Mode mode = Mode::None;
  bool dimmed = false;
  BigInteger coinPrice = 0;
  int diamondPrice = 0;
  CarIconLoader icon;
  RewardedAdOffer adOffer{"VehicleStore"};
};

}  // namespace game
