/*
 * Shows one pack's data on a template's widgets, which Bind looks up and SetContent then fills.
 */
#include "services/store/goods_purchase_button.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "services/store/purchase_service.h"

namespace game {

// SetContent, OnClick, IsBonusShown and IsHotShown use these pointers unchecked, so Bind has to
// run before them.
void GoodsPurchaseButton::Bind(framework::TemplateBinder& b) {
  b.Required("goodsCountText", goodsCountText);
  b.Required("button", button);
  b.Required("priceText", priceText);
  b.Required("hotTag", hotTag);
  b.Required("amountIncreasePercentRoot", amountIncreasePercentRoot);
  b.Required("amountIncreasePercentText", amountIncreasePercentText);
}

void GoodsPurchaseButton::SetContent(const IAPDiamondPurchaseConfig& value) {
  config = value;
  goodsCountText->SetText(std::to_string(config.diamondCount));
  priceText->SetText(PurchaseService::FormatPrice(config.price));
  // A value of 20 shows "+20%"; at 0 or below the whole label is hidden and its text keeps the
  // last bonus, so read it only when IsBonusShown is true.
  const bool bonus = config.amountIncreasePercent > 0;
  amountIncreasePercentRoot->SetActive(bonus);
  if (bonus) amountIncreasePercentText->SetText(fmt::format("+{0}%", config.amountIncreasePercent));
  hotTag->SetActive(config.isHotProduct);
}

engine::Signal<>& GoodsPurchaseButton::OnClick() { return button->OnClick(); }

bool GoodsPurchaseButton::IsBonusShown() const { return amountIncreasePercentRoot->ActiveSelf(); }

bool GoodsPurchaseButton::IsHotShown() const { return hotTag->ActiveSelf(); }

}  // namespace game
