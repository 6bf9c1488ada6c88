#pragma once
// The store window, opened from the garage's store button: the player's diamonds, a row per diamond
// pack of the catalogue and the removal of advertisements (shown as owned once bought). A press
// starts the purchase with the platform store; the window tells how it finished.
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace framework {
class GameEventArgs;
class TemplateAsset;
}  // namespace framework

namespace game {

class GoodsPurchaseButton;

class IAPForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  static constexpr float OpenSeconds = 0.3f;

  ~IAPForm() override;
  void Bind(framework::TemplateBinder& b) override;

  const std::vector<GoodsPurchaseButton*>& PackButtons() const { return packButtons; }
  engine::Button* RemoveAdsButton() const { return removeAdsButton; }
  engine::Button* CloseButton() const { return closeButton; }
  const engine::Text* StatusText() const { return statusText; }
  const engine::Text* DiamondText() const { return diamondText; }
  bool IsRemoveAdsOwnedShown() const;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void BuildPackButtons();
  void Buy(const std::string& productId);
  void OnPurchaseResult(const framework::GameEventArgs& e);
  void RefreshDiamonds();
  void RefreshRemoveAds();
  void Unsubscribe();

  engine::RectTransform* windowRoot = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Text* diamondText = nullptr;
  engine::Text* statusText = nullptr;
  engine::Button* removeAdsButton = nullptr;
  engine::Text* removeAdsPriceText = nullptr;
  engine::GameObject* removeAdsOwned = nullptr;
  engine::RectTransform* packsParent = nullptr;
  std::string goodsPurchaseButtonTemplate;
  float packSpacing = 16;
  std::shared_ptr<framework::TemplateAsset> packTemplate;
  std::vector<GoodsPurchaseButton*> packButtons;
  tween::TweenPtr openTween;
  bool subscribed = false;
};

}  // namespace game
