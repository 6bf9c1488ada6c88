#pragma once
// The garage's one-tap purchase: a car of the quick-buy level of the highest unlocked car, for
// coins, straight into the first free slot. Its price rises with every car of that level bought.
#include <memory>

#include "data/big_number/big_number_utility.h"
#include "garage/car_icon_loader.h"
#include "garage/forms/garage_form_element.h"
#include "garage/forms/price_tag_look.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace framework {
class GameEventArgs;
}

namespace game {

class SpriteAsset;

class QuickBuyButton final : public GarageFormElement {
 public:
  ~QuickBuyButton() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose(bool isShutdown) override;

  engine::Button* Button() const { return button; }
  const BigInteger& CurrentCarPrice() const { return price; }
  int QuickBuyLevel() const { return quickBuyLevel; }
  /** Picks up a new quick-buy level and price. */
  void Refresh();
  void OnClick();
  /** Dims the button while the player cannot pay the price it shows. */
  void RefreshAffordability();
  const PriceTagLook& Look() const { return look; }

 private:
  void ReleaseIcon();

  engine::Button* button = nullptr;
  engine::Image* carIconImage = nullptr;
  engine::Text* priceText = nullptr;
  engine::GameObject* shortMark = nullptr;
  PriceTagLook look;
  int quickBuyLevel = 0;
  BigInteger price = 0;
  CarIconLoader icon;
  bool subscribed = false;
};

}  // namespace game
