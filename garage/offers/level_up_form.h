#pragma once
// The notice of a level gained: the new level and its reward in coins and diamonds, taken as it
// is or three times over for a rewarded advertisement. The reward is the player's from the moment
// the notice shows: whichever way the form ends, it is paid exactly once.
#include <memory>
#include <vector>

#include "data/big_number/big_number_utility.h"
#include "engine/core/lifetime.h"
#include "framework/ui/ui_form_logic.h"
#include "services/ads/rewarded_ad_offer.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class RewardAdButtonInteractUpdater;

class LevelUpForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  /** The advertisement's factor, a constant of this notice. */
  static constexpr int WatchAdFactor = 3;

  ~LevelUpForm() override;
  void Bind(framework::TemplateBinder& b) override;

  engine::Button* CloseButton() const { return closeButton; }
  engine::Button* WatchAdButton() const { return watchAdButton; }
  engine::Text* LevelText() const { return levelText; }
  engine::Text* CoinEarningCountText() const { return coinEarningCountText; }
  engine::Text* DiamondEarningCountText() const { return diamondEarningCountText; }
  engine::Text* WatchAdCoinEarningCountText() const { return watchAdCoinEarningCountText; }
  engine::Text* WatchAdDiamondEarningCountText() const { return watchAdDiamondEarningCountText; }
  const BigInteger& CoinReward() const { return coinReward; }
  int DiamondReward() const { return diamondReward; }
  bool IsPaid() const { return paid; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  void OnCloseButton();
  void OnWatchAd();
  /** Credits the reward times factor, closes the form and lets the open garage show it flying. */
  void PayRewards(int factor);
  void SetAdUpdaterEnabled(bool enabled);

  engine::RectTransform* windowRoot = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* coinEarningCountText = nullptr;
  engine::Text* diamondEarningCountText = nullptr;
  engine::Button* watchAdButton = nullptr;
  RewardAdButtonInteractUpdater* adButtonInteractUpdater = nullptr;
  engine::Text* watchAdCoinEarningCountText = nullptr;
  engine::Text* watchAdDiamondEarningCountText = nullptr;
  std::vector<engine::ParticleSystem*> particles;

  int level = 0;
  BigInteger coinReward = 0;
  int diamondReward = 0;
  bool paid = true;
  // An interstitial or an advertisement is on its way; the buttons wait for it.
  bool waiting = false;
  RewardedAdOffer adOffer{"LevelUp"};
  engine::Lifetime lifetime;
};

}  // namespace game
