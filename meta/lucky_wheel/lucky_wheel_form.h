#pragma once
// The lucky wheel: six prize sectors (three coin amounts, gift-box cars, two diamond amounts) and
// one spin button. The very first spin of the player's life is free, later ones cost diamonds
// while the player has enough, otherwise a rewarded advertisement. The prize is drawn by weight
// through the seeded random source and credited to the player's record the moment it is drawn;
// the wheel then turns onto it with an ease, the pointer flicks at each sector boundary, and the
// prize card flies its icons off before the wheel is ready again. A spin that cannot be drawn
// (a damaged table) charges nothing and leaves the wheel idle and closable.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/big_number/big_number_utility.h"
#include "engine/math/types.h"
#include "framework/ui/ui_form_logic.h"
#include "services/ads/rewarded_ad_offer.h"
#include "tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LuckyWheelForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  static constexpr int SectorCount = 6;
  /** The rewarded advertisement's placement name in the analytics. */
  static constexpr const char* AdPlacement = "TurntableReward";
  enum class Phase { Idle, Turning, FadingOut, Interstitial, Showing, FadingIn };
  enum class PrizeKind { Coins, GiftBoxes, Diamonds };
  struct Prize {
    int index = 0;
    PrizeKind kind = PrizeKind::Coins;
    BigInteger coins;
    int count = 0;     // diamonds or gift boxes
    int carLevel = 0;  // the gift boxes' car level
  };

  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

  /** Draws a sector index for the given spin count (1 = the player's first spin) by the table's
   *  weights; nullopt (with the reason in error) when the table cannot give one. */
  static std::optional<int> DrawPrizeIndex(bool adSpin, int playedCount, int firstPlayRewardIndex, std::string& error);
  /** The wheel angle (mod 360) that leaves sector i under the pointer lies in
   *  [30 + (5 - i) * 60, 30 + (6 - i) * 60]. */
  static int SectorUnderPointer(float wheelAngle);

  bool IsSpinning() const { return phase != Phase::Idle; }
  Phase CurrentPhase() const { return phase; }
  float WheelAngle() const { return wheelAngle; }
  float IndicatorAngle() const { return indicatorAngle; }
  const std::optional<Prize>& LastPrize() const { return lastPrize; }
  int PaidSpinsSinceInterstitial() const { return paidSpinsSinceInterstitial; }
  const std::string& LastError() const { return lastError; }
  const std::array<BigInteger, 3>& CoinPrizes() const { return coinPrizes; }

 private:
  void RefreshButtons();
  /** Lets the garage's counters show the record again (once the icons have landed). */
  void ReleaseCounters();
  void FillPrizes();
  void OnDiamondClicked();
  void OnWatchAdClicked();
  /** Draws, charges and credits; false (nothing charged) when no prize could be drawn. */
  bool Spin(bool adSpin, int diamondCost);
  Prize MakePrize(int index) const;
  void Credit(const Prize& prize);
  void UpdateTurn(float dt);
  void SetWheelAngle(float v);
  void UpdateIndicator(float dt);
  void BeginShowing();
  void UpdateShowing(float dt);
  void UpdateLamps(float dt);

  engine::Button* closeButton = nullptr;
  engine::Button* freeButton = nullptr;
  engine::Button* watchAdButton = nullptr;
  engine::Button* diamondButton = nullptr;
  engine::Text* diamondCostText = nullptr;
  engine::RectTransform* windowRoot = nullptr;
  engine::RectTransform* wheelRoot = nullptr;
  engine::CanvasGroup* wheelRootCanvasGroup = nullptr;
  engine::RectTransform* floatingIndicatorTrans = nullptr;
  std::vector<engine::Text*> coinCountTexts;
  std::vector<engine::Text*> diamondCountTexts;
  engine::Text* giftBoxCountText = nullptr;
  std::vector<engine::Color> rewardItemSectorColors;
  int giftBoxAmount = 2;
  std::vector<int> diamondRewardCounts{10, 30};
  int firstPlayRewardIndex = 1;
  float wheelRotateTime = 5;
  float wheelRotateAngleSpeed = 1080;
  float wheelDecelerationTime = 2;
  int wheelDecelerationToStopExtraCircleCount = 3;
  float floatingIndicatorMaxFollowAngle = 45;
  float floatingIndicatorBounceBackTime = 0.2f;
  float floatingIndicatorStickingWithSectorDuration = 1;
  // The prize card.
  engine::GameObject* rewardCard = nullptr;
  engine::Image* rewardCardBg = nullptr;
  engine::Image* rewardIcon = nullptr;
  engine::Text* rewardCountText = nullptr;
  std::vector<engine::RectTransform*> burstIcons;
  engine::RectTransform* burstTarget = nullptr;
  std::vector<engine::Image*> lamps;
  float lampFlickInterval = 0.5f;

  std::array<BigInteger, 3> coinPrizes{};
  Phase phase = Phase::Idle;
  float phaseTime = 0;
  float turnStart = 0, turnMiddle = 0, turnEnd = 0;
  float wheelAngle = 0;
  bool indicatorFollowing = false;
  float indicatorFollowTime = 0;
  float indicatorAngle = 0;
  float indicatorBounceFrom = 0;
  float indicatorBounceTime = -1;
  bool pendingInterstitial = false;
  bool interstitialDone = false;
  bool currentIsAdSpin = false;
  int paidSpinsSinceInterstitial = 0;
  float lampTimer = 0;
  bool lampPhase = false;
  std::optional<Prize> lastPrize;
  std::string lastError;
  tween::TweenPtr openTween, pulseTween;
  bool holdingCounters = false;  // the garage's counters wait for this spin's icons
  std::vector<tween::TweenPtr> burstTweens;
  RewardedAdOffer adOffer{AdPlacement};
};

}  // namespace game
