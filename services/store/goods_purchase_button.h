#pragma once
// One diamond pack of the store: its diamonds, its price, a bonus label when the pack gives more
// than its base and a "hot" tag. The store form attaches its purchase request to the button.
#include <string>

#include "core/settings/iap_diamond_purchase_config.h"
#include "engine/core/signal.h"
#include "framework/templates/template_logic.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GoodsPurchaseButton final : public framework::TemplateLogic {
 public:
  void Bind(framework::TemplateBinder& b) override;

  /** Shows a pack: count, "$0.99"-style price, "+20%" when the bonus is above 0, the hot tag. */
  void SetContent(const IAPDiamondPurchaseConfig& config);
  const IAPDiamondPurchaseConfig& DiamondPurchaseConfig() const { return config; }

  /** The button's click, for the store to attach its purchase request. */
  engine::Signal<>& OnClick();
  engine::Button* Button() const { return button; }
  const engine::Text* GoodsCountText() const { return goodsCountText; }
  const engine::Text* PriceText() const { return priceText; }
  const engine::Text* AmountIncreasePercentText() const { return amountIncreasePercentText; }
  bool IsBonusShown() const;
  bool IsHotShown() const;

 private:
  IAPDiamondPurchaseConfig config;
  engine::Text* goodsCountText = nullptr;
  engine::Button* button = nullptr;
  engine::Text* priceText = nullptr;
  engine::GameObject* hotTag = nullptr;
  engine::GameObject* amountIncreasePercentRoot = nullptr;
  engine::Text* amountIncreasePercentText = nullptr;
};

}  // namespace game
