/*
 * Keeps each authored value in a private member with an in-class default, which Read can replace
 * and const accessors hand out. There are no setters, so once loaded the values stay as they are
 * until Read runs again. Plain numbers are returned by value and the combo list by reference,
 * while the lookups turn the config lists into one answer per call. A new tuning value therefore
 * needs a member, a line in Read and either an accessor or a lookup.
 */
#pragma once
// The main tuning asset: garage earnings, shop offsets, airdrops, offline earnings, free diamonds,
// the lucky wheel, the tutorial and several race effects. The four config lists are read only through
// the lookups below, each of which relies on its list being authored in ascending threshold order.
#include <vector>

#include "core/settings/air_drop_reward_car_level_config.h"
#include "core/settings/fire_path_color_config.h"
#include "core/settings/free_diamond_config.h"
#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class GameSetting : public framework::Asset {
 public:
  float RoadWidth() const { return roadWidth; }
  float NameBillboardFadeMinDistance() const { return nameBillboardFadeMinDistance; }
  float NameBillboardFadeMaxDistance() const { return nameBillboardFadeMaxDistance; }
  float RampBoosterForwardSpeed() const { return rampBoosterForwardSpeed; }
  float RampBoosterSideSpeed() const { return rampBoosterSideSpeed; }
  float RampBoosterStartMoveWhenDistanceToLocalPlayerLessThan() const { return rampBoosterStartMoveWhenDistanceToLocalPlayerLessThan; }
  // Read gives this count limits of 0 and 100, so a caller has to cope with 0, meaning no coins.
  int BreakCarThrowOutCoinCount() const { return breakCarThrowOutCoinCount; }
  int FirstRaceDeleteAheadOfPlayerRoadWhenPlayerInPlace() const { return firstRaceDeleteAheadOfPlayerRoadWhenPlayerInPlace; }
  int FirstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace() const { return firstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace; }
  int FirstRaceFixedCoinReward() const { return firstRaceFixedCoinReward; }
  int SwitchToNextRoadStylePerLevel() const { return switchToNextRoadStylePerLevel; }
  // This list is handed out whole, with no lookup of its own. The reference points into the asset,
  // so it must not outlive it, and a further Read can change what it shows.
  const std::vector<int>& CompleteDestroyAiWhenCombos() const { return completeDestroyAiWhenCombos; }
  float FirePathDuration() const { return firePathDuration; }
  float CarBreakMinTimeScale() const { return carBreakMinTimeScale; }
  float CarBreakToTimeMinScaleTime() const { return carBreakToTimeMinScaleTime; }
  float CarBreakMinTimeScaleDuration() const { return carBreakMinTimeScaleDuration; }
  float CarBreakResetTimeScaleTime() const { return carBreakResetTimeScaleTime; }
  float CompleteDestroyCarTimeMinScale() const { return completeDestroyCarTimeMinScale; }
  float CompleteDestroyCarToTimeMinScaleTime() const { return completeDestroyCarToTimeMinScaleTime; }
  float CompleteDestroyCarMinTimeScaleDuration() const { return completeDestroyCarMinTimeScaleDuration; }
  float CompleteDestroyCarResetTimeScaleTime() const { return completeDestroyCarResetTimeScaleTime; }
  int InShopCarLevelHigherThanQuickBuyCarLevel() const { return inShopCarLevelHigherThanQuickBuyCarLevel; }
  int InShopDiamondBuyCarLevelHigherThanCoinBuyCarLevel() const { return inShopDiamondBuyCarLevelHigherThanCoinBuyCarLevel; }
  float IdleCoinEarningIntervalTime() const { return idleCoinEarningIntervalTime; }
  int IdleCoinRainMultiple() const { return idleCoinRainMultiple; }
  float IdleCoinRainMultipleEarningDuration() const { return idleCoinRainMultipleEarningDuration; }
  int RaceCompleteWatchAdCoinMultiple() const { return raceCompleteWatchAdCoinMultiple; }
  int AirDropEnableMinPlayerLevel() const { return airDropEnableMinPlayerLevel; }
  int AirDropCarRewardCount() const { return airDropCarRewardCount; }
  int AirDropCarRewardMinLevel() const { return airDropCarRewardMinLevel; }
  float AirDropSpawnWhenNotClicked() const { return airDropSpawnWhenNotClicked; }
  float AirDropSpawnWhenHaveClicked() const { return airDropSpawnWhenHaveClicked; }
  float AirDropDropOutDuration() const { return airDropDropOutDuration; }
  float AirDropXMoveSpeed() const { return airDropXMoveSpeed; }
  float GuideControlInFirstRaceTimeScale() const { return guideControlInFirstRaceTimeScale; }
  int OfflineEarningCanGetWhenLeaveGameAtLeastSeconds() const { return offlineEarningCanGetWhenLeaveGameAtLeastSeconds; }
  int OfflineEarningWatchAdMultiple() const { return offlineEarningWatchAdMultiple; }
  int LuckyWheelActivePlayerLevel() const { return luckyWheelActivePlayerLevel; }
  int LuckyWheelDiamondCost() const { return luckyWheelDiamondCost; }
  int LuckyWheelNotShowAdPlayIntervalCount() const { return luckyWheelNotShowAdPlayIntervalCount; }
  int IAPActivePlayerLevel() const { return iapActivePlayerLevel; }
  bool PostProcessRadialBlurDefaultEnable() const { return postProcessRadialBlurDefaultEnable; }
  float PostProcessRadialBlurFadeInDuration() const { return postProcessRadialBlurFadeInDuration; }
  float PostProcessRadialBlurDuration() const { return postProcessRadialBlurDuration; }
  float PostProcessRadialBlurFadeOutDuration() const { return postProcessRadialBlurFadeOutDuration; }
  int FreeDiamondTotalGetCount() const { return freeDiamondTotalGetCount; }

  // Computed on each call, so it cannot drift from roadWidth: a width of 8 gives 4.
  float RoadHalfWidth() const { return roadWidth * 0.5f; }
  /** Fire trail colour of the first entry whose combo reaches the given combo. */
  engine::Color GetFirePathColor(int combo) const;
  /** Coin multiplier for a combo count; 1 outside the authored list. */
  int GetComboCoinMultiplier(int combo) const;
  /** Level of an airdropped car for the highest unlocked car level. */
  int GetAirDropRewardCarLevel(int maxUnlockCarLevel) const;
  // The part of a FreeDiamondConfig that a caller needs, without its threshold. The lookup fills
  // it by position, and the order here is the reverse of the config's own, where seconds comes
  // before the diamond count; reordering these members would silently swap the two numbers.
  struct FreeDiamondReward {
    int diamonds = 0;
    int seconds = 0;
  };
  /** Diamonds of the n-th free diamond claim and the seconds the player waits for it. */
  FreeDiamondReward GetFreeDiamondReward(int claimCount) const;

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  // Unlike the other float members, this one starts at 0, which also makes RoadHalfWidth 0 until a
  // width is read.
  float roadWidth = 0;
  float nameBillboardFadeMinDistance = 10.0f;
  float nameBillboardFadeMaxDistance = 15.0f;
  float rampBoosterForwardSpeed = 10.0f;
  float rampBoosterSideSpeed = 10.0f;
  float rampBoosterStartMoveWhenDistanceToLocalPlayerLessThan = 30.0f;
  int breakCarThrowOutCoinCount = 3;
  int firstRaceDeleteAheadOfPlayerRoadWhenPlayerInPlace = 4;
  int firstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace = 10;
  int firstRaceFixedCoinReward = 2100;
  int switchToNextRoadStylePerLevel = 5;
  std::vector<int> completeDestroyAiWhenCombos;
  // Empty by default, and GetFirePathColor throws on an empty list, so an asset whose fire trail
  // colours are looked up must author at least one entry.
  std::vector<FirePathColorConfig> firePathColorConfigs;
  float firePathDuration = 2.0f;
  // The index is the combo minus 1. It can stay empty or be short, because GetComboCoinMultiplier
  // gives 1 for a combo it does not cover.
  std::vector<int> comboCoinRewardMultipliers;
  float carBreakMinTimeScale = 0.3f;
  float carBreakToTimeMinScaleTime = 0.5f;
  float carBreakMinTimeScaleDuration = 0.5f;
  float carBreakResetTimeScaleTime = 0.5f;
  // These four values mirror the carBreak group above but are separate fields, so tuning one group
  // leaves the other alone. The defaults differ in the scale, 0.1 against 0.3, and in its
  // duration, 2 against 0.5.
  float completeDestroyCarTimeMinScale = 0.1f;
  float completeDestroyCarToTimeMinScaleTime = 0.5f;
  float completeDestroyCarMinTimeScaleDuration = 2.0f;
  float completeDestroyCarResetTimeScaleTime = 0.5f;
  int inShopCarLevelHigherThanQuickBuyCarLevel = 1;
  int inShopDiamondBuyCarLevelHigherThanCoinBuyCarLevel = 2;
  float idleCoinEarningIntervalTime = 3.0f;
  int idleCoinRainMultiple = 3;
  float idleCoinRainMultipleEarningDuration = 180.0f;
  int raceCompleteWatchAdCoinMultiple = 5;
  int airDropEnableMinPlayerLevel = 3;
  // Must hold at least one entry before GetAirDropRewardCarLevel is called. The last entry also
  // serves levels above its target, so its offset is in effect open-ended.
  std::vector<AirDropRewardCarLevelConfig> airDropRewardCarLevelConfigs;
  // Read gives this the limits 0 and 100, and the default lies well inside them.
  int airDropCarRewardCount = 4;
  // A floor under the computed level, not a condition for getting a reward. With the default 2, an
  // unlocked level of 3 and an offset of 2 give 1, which is raised to 2. The floor also wins over
  // the unlocked level itself: a player at level 1 still gets 2.
  int airDropCarRewardMinLevel = 2;
  float airDropSpawnWhenNotClicked = 30.0f;
  float airDropSpawnWhenHaveClicked = 120.0f;
  float airDropDropOutDuration = 15.0f;
  float airDropXMoveSpeed = 1.0f;
  float guideControlInFirstRaceTimeScale = 0.2f;
  int offlineEarningCanGetWhenLeaveGameAtLeastSeconds = 60;
  int offlineEarningWatchAdMultiple = 3;
  int luckyWheelActivePlayerLevel = 9;
  int luckyWheelDiamondCost = 5;
  int luckyWheelNotShowAdPlayIntervalCount = 3;
  int iapActivePlayerLevel = 5;
  bool postProcessRadialBlurDefaultEnable = true;
  float postProcessRadialBlurFadeInDuration = 0.3f;
  float postProcessRadialBlurDuration = 3.0f;
  float postProcessRadialBlurFadeOutDuration = 0.3f;
  // Ordered by MaxGainCount, which is a running claim number and not a count per entry: 3 followed
  // by 10 means claims up to 3, then claims 4 to 10.
  std::vector<FreeDiamondConfig> freeDiamondConfigs;
  // Kept apart from the list above, and nothing in this class compares the two. If claims up to
  // this total are looked up, the last MaxGainCount must be at least as large; with the default,
  // that is 10.
  int freeDiamondTotalGetCount = 10;
};

}  // namespace game
