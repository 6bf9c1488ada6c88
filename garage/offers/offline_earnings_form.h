#pragma once
// Offers the coins the garage earned while the player was away: collect them, or watch a
// rewarded advertisement for several times as many. Either way they fly to the coin counter.
#include <memory>

#include "data/big_number/big_number_utility.h"
#include "data/coin_source.h"
#include "framework/ui/ui_form_logic.h"
#include "services/ads/rewarded_ad_offer.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class OfflineEarningsForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  ~OfflineEarningsForm() override;
  void Bind(framework::TemplateBinder& b) override;

  engine::Button* CloseButton() const { return closeButton; }
  engine::Button* WatchAdButton() const { return watchAdButton; }
  engine::Text* EarningText() const { return earningText; }
  engine::Text* WatchAdEarningText() const { return watchAdEarningText; }
  engine::Text* WatchAdEarningMultipleText() const { return watchAdEarningMultipleText; }
  const BigInteger& Reward() const { return reward; }

  /** Pays the reward (factor times) to the record at once; the open garage shows it flying in. */
  static void PayCoins(const BigInteger& coins, CoinSource source);

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void OnCollect();
  void OnWatchAd();
  static int Multiple();

  engine::RectTransform* windowRoot = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Text* earningText = nullptr;
  engine::Text* watchAdEarningText = nullptr;
  engine::Text* watchAdEarningMultipleText = nullptr;
  engine::Button* watchAdButton = nullptr;

  BigInteger reward = 0;
  // The reward is paid once, whichever way the form ends.
  bool paid = true;
  RewardedAdOffer adOffer{"OfflineReward"};
};

}  // namespace game
