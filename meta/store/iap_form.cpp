/*
 * Passes each press to the purchase service, whose result arrives as an event and not as a return
 * value. OnInit loads the button template and builds a row per configured pack; OnOpen resets the
 * texts, starts the opening tween and subscribes, and OnClose unsubscribes. The balance and the
 * ownership of the removal are read afresh from the game data on each refresh, so the window keeps
 * no copy of them.
 */
#include "meta/store/iap_form.h"

#include <fmt/format.h>

#include "core/assets/asset_path.h"
#include "core/events/diamond_changed_event_args.h"
#include "core/events/game_events.h"
#include "core/events/purchase_result_event_args.h"
#include "core/game_exception.h"
#include "core/settings/iap_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/template_asset.h"
#include "framework/templates/template_binder.h"
#include "services/store/goods_purchase_button.h"
#include "services/store/purchase_service.h"
#include "tween/shortcuts.h"

namespace game {

// Unsubscribing here covers a form destroyed without OnClose, as the event handlers capture this.
// The template is handed back only while the framework still exists.
IAPForm::~IAPForm() {
  Unsubscribe();
  if (packTemplate && framework::Framework::Exists()) framework::Framework::Get().Resources().UnloadAsset(packTemplate);
}

void IAPForm::Bind(framework::TemplateBinder& b) {
  b.Required("windowRoot", windowRoot);
  b.Required("closeButton", closeButton);
  b.Required("diamondText", diamondText);
  b.Required("statusText", statusText);
  b.Required("removeAdsButton", removeAdsButton);
  b.Required("removeAdsPriceText", removeAdsPriceText);
  b.Required("removeAdsOwned", removeAdsOwned);
  b.Required("packsParent", packsParent);
  b.Required("goodsPurchaseButtonTemplate", goodsPurchaseButtonTemplate);
  b.Field("packSpacing", packSpacing);
}

void IAPForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  closeButton->OnClick().AddListener([] { UIUtility::CloseUIForm(UIFormId::IAPForm); });
  removeAdsButton->OnClick().AddListener([this] {
    if (const auto& setting = SettingRegistry::IAPSetting()) Buy(setting->RemoveAdsProductId());
  });
  // The template has to be in place before BuildPackButtons, which uses it without a check, so a
  // failed load stops the form with an exception.
  packTemplate = framework::Framework::Get().Resources().LoadAssetNow<framework::TemplateAsset>(
      AssetPath::GetGameAsset(goodsPurchaseButtonTemplate));
  if (!packTemplate) throw GameException(fmt::format("{0} could not be loaded", goodsPurchaseButtonTemplate));
  BuildPackButtons();
}

void IAPForm::BuildPackButtons() {
  const auto& setting = SettingRegistry::IAPSetting();
  if (!setting) return;
  // Each pack takes an even share of the column's height, so a shorter window (a larger
  // interface) shortens the packs rather than pushing the last ones out of sight.
  const auto& packs = setting->DiamondPurchaseConfigs();
  // With four packs share is 0.25: the first row is anchored from 0.75 to 1, the second from 0.5
  // to 0.75. An empty list takes 1 to avoid a division by zero, and the loop then does nothing.
  const float share = packs.empty() ? 1.0f : 1.0f / static_cast<float>(packs.size());
  float top = 1;
  for (const IAPDiamondPurchaseConfig& pack : packs) {
    framework::TemplateInstance instance = packTemplate->Instantiate(packsParent);
    auto* button = dynamic_cast<GoodsPurchaseButton*>(instance.logic);
    if (!button) {
      // Destroyed before the throw, or the instance would stay behind under packsParent.
      if (instance.root) engine::GameObject::Destroy(instance.root);
      throw GameException(fmt::format("{0} is not a GoodsPurchaseButton template", goodsPurchaseButtonTemplate));
    }
    button->SetContent(pack);
    if (auto* rect = button->GetGameObject().GetTransformAs<engine::RectTransform>()) {
      rect->SetAnchors({0, top - share}, {1, top});
      rect->SetPivot({0.5f, 1});
      // The anchors already stretch the row to its share; the negative height takes packSpacing
      // off it, which leaves the gap between rows.
      rect->SetSizeDelta({0, -packSpacing});
      rect->SetAnchoredPosition({0, 0});
      top -= share;
    }
    // The click handler outlives this loop, so it captures its own copy of the id and not a
    // reference to pack.
    const std::string productId = pack.productId;
    button->OnClick().AddListener([this, productId] { Buy(productId); });
    packButtons.push_back(button);
  }
}

void IAPForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  statusText->SetText("");
  RefreshDiamonds();
  RefreshRemoveAds();
  // A tween left from an earlier opening is killed, or two of them would drive the same scale.
  if (openTween) openTween->Kill();
  windowRoot->SetLocalScale({0, 0, 0});
  openTween = tween::DoScale(*windowRoot, 1.0f, OpenSeconds);
  openTween->SetEase(tween::Ease::OutBack);
  // An OnOpen that follows another without an OnClose stops here, which avoids subscribing the
  // same form twice.
  if (subscribed) return;
  subscribed = true;
  GameEvents::Subscribe(PurchaseResultEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnPurchaseResult(e); });
  GameEvents::Subscribe(DiamondChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs&) { RefreshDiamonds(); });
}

void IAPForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  Unsubscribe();
  if (openTween) openTween->Kill();
  openTween = nullptr;
  UIFormLogic::OnClose(isShutdown, userData);
}

void IAPForm::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  GameEvents::Unsubscribe(PurchaseResultEventArgs::EventId, this);
  GameEvents::Unsubscribe(DiamondChangedEventArgs::EventId, this);
}

void IAPForm::Buy(const std::string& productId) {
  PurchaseService* service = PurchaseService::Current();
  if (!service) {
    UIUtility::ShowTip("The store is not available");
    return;
  }
  // A press while another purchase is under way is dropped without a message. The status text
  // changes only when the service accepts the request.
  if (service->IsPurchasing()) return;
  if (service->Buy(productId)) statusText->SetText("Waiting for the store...");
}

void IAPForm::OnPurchaseResult(const framework::GameEventArgs& e) {
  const auto* purchase = EventAs<PurchaseResultEventArgs>(e);
  const auto& setting = SettingRegistry::IAPSetting();
  if (!purchase || !setting) return;
  if (!purchase->Success()) {
    statusText->SetText("The purchase did not go through; nothing was charged");
  } else if (purchase->ProductId() == setting->RemoveAdsProductId()) {
    statusText->SetText("Advertisements removed. Thank you!");
  } else {
    // The amount comes from the catalogue entry with the bought id, so a pack of 50 reads "+50
    // diamonds". An id that matches no entry leaves the status text as it was.
    for (const IAPDiamondPurchaseConfig& pack : setting->DiamondPurchaseConfigs())
      if (pack.productId == purchase->ProductId()) statusText->SetText(fmt::format("+{0} diamonds. Thank you!", pack.diamondCount));
  }
  RefreshDiamonds();
  RefreshRemoveAds();
}

void IAPForm::RefreshDiamonds() {
  const GameDataSystem* data = GameDataSystem::Get();
  diamondText->SetText(std::to_string(data ? data->Diamonds() : 0));
}

void IAPForm::RefreshRemoveAds() {
  const auto& setting = SettingRegistry::IAPSetting();
  const GameDataSystem* data = GameDataSystem::Get();
  // Without game data the removal counts as not owned, so the price stays visible and the button
  // can be pressed.
  const bool owned = data && data->IsAdsRemoved();
  removeAdsPriceText->SetText(setting ? PurchaseService::FormatPrice(setting->RemoveAdsPrice()) : "");
  removeAdsPriceText->GetGameObject().SetActive(!owned);
  removeAdsOwned->SetActive(owned);
  removeAdsButton->SetInteractable(!owned);
}

bool IAPForm::IsRemoveAdsOwnedShown() const { return removeAdsOwned->ActiveSelf(); }

}  // namespace game
