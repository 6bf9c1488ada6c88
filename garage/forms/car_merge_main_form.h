#pragma once
// The garage screen: the slot grid with the player's level and experience, the coin and diamond
// counters, the coins per second, the shop, quick-buy, multiplied-earning, settings and race
// buttons. Rewards of the garage are paid with a burst of flying coins or diamonds, and the
// counters hold still until the burst has landed.
#include <memory>
#include <vector>

#include "data/big_number/big_number_utility.h"
#include "data/coin_source.h"
#include "engine/math/types.h"
#include "framework/ui/ui_form_logic.h"
#include "garage/forms/rolling_number.h"

namespace engine {
class Button;
class InputField;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace framework {
class GameEventArgs;
}

namespace game {

class BurstAnimator;
class RewardCounters;
class GarageFormElement;
class GarageGuideTargets;
class MergeController;
class QuickBuyButton;

class CarMergeMainForm final : public framework::UIFormLogic {
 public:
  CarMergeMainForm();
  ~CarMergeMainForm() override;
  void Bind(framework::TemplateBinder& b) override;

  engine::RectTransform* CoinCountTextRectTransform() const;
  engine::RectTransform* DiamondCountTextRectTransform() const;
  engine::Button* RaceButton() const { return raceButton; }
  engine::Button* BuyCarButton() const { return buyCarButton; }
  engine::Button* SettingButton() const { return settingButton; }
  game::MergeController* MergeController() const { return mergeController; }
  game::QuickBuyButton* QuickBuyButton() const { return quickBuyButton; }
  engine::Text* CoinCountText() const { return coinCountText; }
  engine::Text* DiamondCountText() const { return diamondCountText; }
  engine::Text* IdleCoinEarningText() const { return idleCoinEarningText; }
  engine::Text* LevelText() const { return levelText; }
  engine::Image* ExpProgressBarImage() const { return expProgressBarImage; }
  BurstAnimator* CoinBurst() const { return coinBurst.get(); }
  BurstAnimator* DiamondBurst() const { return diamondBurst.get(); }
  /** The coin counter, which rolls to each new total. */
  const RollingNumber& CoinCounter() const { return coinCounter; }

  bool StopRefreshingCoinAndDiamondCount() const { return stopRefreshing; }
  /** Clearing the flag refreshes both counters and pops them. */
  void SetStopRefreshingCoinAndDiamondCount(bool value);
  /** Adds the coins now and shows them flying to the counter, which waits for them. */
  void BurstAndGainCoinsAnimation(const BigInteger& coins, CoinSource source = CoinSource::Other);
  /** Adds the diamonds now and shows them flying from the burst point. */
  void BurstAndGainDiamondAnimation(int diamonds);
  /** Shows diamonds that were already credited flying from a world point; the counter waits. */
  void BurstAndGainDiamondAnimation(engine::Vector3 worldStart);
  /** Keeps a new player name; an empty one is ignored. */
  void SubmitPlayerName(const std::string& name);
  /** Characters a player name may hold (it must fit the results' rows and the race badges). */
  static constexpr int PlayerNameLimit = 14;
  engine::InputField* PlayerNameField() const { return playerNameField; }
  /** The experience bar's fill: experience over the level's need, full when nothing is needed. */
  static float ExperienceFill(const BigInteger& experience, int playerLevel);

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  void RefreshLevelAndExperience();
  /** roll: the coin counter counts to the total instead of jumping there. */
  void RefreshCounters(bool roll = false);
  void PopCounter(engine::Text& counter);
  void SetCoinRain(bool on);
  void OnRaceButton();
  void OnCountChanged(const framework::GameEventArgs& e);
  void OnLevelUp(const framework::GameEventArgs& e);
  void OnExperienceChanged(const framework::GameEventArgs& e);
  void OnEarningRateChanged(const framework::GameEventArgs& e);
  void OnMultipleEarningChanged(const framework::GameEventArgs& e);
  void Subscribe();
  void Unsubscribe();
  /** Burst ranges are authored in canvas units; paths fly in world units. */
  float CanvasToWorld() const;
  void OnCarRecycled(const framework::GameEventArgs& e);
  /** One coin of a burst reached the held counter: it shows that share of the burst's coins. */
  void CountLandedCoin();
  void StartBurst(BurstAnimator& burst, engine::Vector3 start, engine::RectTransform& target, std::function<void()> onEnd);

  engine::Button* settingButton = nullptr;
  engine::Text* levelText = nullptr;
  engine::Image* expProgressBarImage = nullptr;
  engine::Text* coinCountText = nullptr;
  engine::Text* diamondCountText = nullptr;
  engine::Text* idleCoinEarningText = nullptr;
  engine::Text* playerNameText = nullptr;
  engine::InputField* playerNameField = nullptr;
  engine::Button* raceButton = nullptr;
  game::MergeController* mergeController = nullptr;
  engine::Button* buyCarButton = nullptr;
  game::QuickBuyButton* quickBuyButton = nullptr;
  engine::RectTransform* burstPoint = nullptr;
  engine::RectTransform* coinTemplate = nullptr;
  engine::RectTransform* diamondTemplate = nullptr;
  std::vector<engine::ParticleSystem*> coinRainParticles;
  int burstCount = 20;
  float burstStartRandomPositionRange = 0.2f;
  float burstStartControlPointRange = 1;
  float burstEndRandomPositionRange = 0.5f;
  float burstEndControlPointRange = 1;
  float burstAnimDuration = 1;
  float eachBurstInterval = 0.1f;

  std::unique_ptr<BurstAnimator> coinBurst, diamondBurst;
  RollingNumber coinCounter;
  std::vector<GarageFormElement*> elements;
  std::unique_ptr<GarageGuideTargets> guideTargets;
  std::unique_ptr<RewardCounters> rewardCounters;
  BigInteger coinsBeforeBurst = 0;  // what the coin counter showed when the burst started
  int coinsLanded = 0;  // where a pop-up's prize icons fly  // what the tutorial may lift while the form is open
  bool stopRefreshing = false;
  bool subscribed = false;
  int garageFullListener = 0;
};

}  // namespace game
