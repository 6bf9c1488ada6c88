/*
 * Loads the main tuning values and answers the questions that need a table rather than a single
 * number. Read fills the lists, and the lookups then work on them without changing anything, so
 * Read has to come first. Three lookups walk their list from the front and stop at the first entry
 * whose threshold reaches the argument; the combo multiplier is picked by position instead. They
 * also differ past the end of the list: colour and free diamonds throw, the airdrop level uses the
 * last entry, and the multiplier falls back to 1.
 */
#include "core/settings/game_setting.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/game_exception.h"
#include "core/settings/setting_bounds.h"

namespace game {

void GameSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("roadWidth", roadWidth);
  reader.Field("nameBillboardFadeMinDistance", nameBillboardFadeMinDistance);
  reader.Field("nameBillboardFadeMaxDistance", nameBillboardFadeMaxDistance);
  reader.Field("rampBoosterForwardSpeed", rampBoosterForwardSpeed);
  reader.Field("rampBoosterSideSpeed", rampBoosterSideSpeed);
  reader.Field("rampBoosterStartMoveWhenDistanceToLocalPlayerLessThan", rampBoosterStartMoveWhenDistanceToLocalPlayerLessThan);
  // Each thrown coin is an entity with its own flight.
  ReadBoundedField(reader, "breakCarThrowOutCoinCount", breakCarThrowOutCoinCount, 0, 100);
  reader.Field("firstRaceDeleteAheadOfPlayerRoadWhenPlayerInPlace", firstRaceDeleteAheadOfPlayerRoadWhenPlayerInPlace);
  reader.Field("firstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace", firstRaceDeleteAheadOfPlayerRoadCountWhenPlayerIsSpecificPlace);
  reader.Field("firstRaceFixedCoinReward", firstRaceFixedCoinReward);
  reader.Field("switchToNextRoadStylePerLevel", switchToNextRoadStylePerLevel);
  reader.Field("completeDestroyAiWhenCombos", completeDestroyAiWhenCombos);
  reader.Field("firePathColorConfigs", firePathColorConfigs);
  reader.Field("firePathDuration", firePathDuration);
  // Position carries the meaning here: the first number belongs to combo 1, the second to combo 2.
  // Inserting one shifts the reward of every later combo.
  reader.Field("comboCoinRewardMultipliers", comboCoinRewardMultipliers);
  reader.Field("carBreakMinTimeScale", carBreakMinTimeScale);
  reader.Field("carBreakToTimeMinScaleTime", carBreakToTimeMinScaleTime);
  reader.Field("carBreakMinTimeScaleDuration", carBreakMinTimeScaleDuration);
  reader.Field("carBreakResetTimeScaleTime", carBreakResetTimeScaleTime);
  reader.Field("completeDestroyCarTimeMinScale", completeDestroyCarTimeMinScale);
  reader.Field("completeDestroyCarToTimeMinScaleTime", completeDestroyCarToTimeMinScaleTime);
  reader.Field("completeDestroyCarMinTimeScaleDuration", completeDestroyCarMinTimeScaleDuration);
  reader.Field("completeDestroyCarResetTimeScaleTime", completeDestroyCarResetTimeScaleTime);
  reader.Field("inShopCarLevelHigherThanQuickBuyCarLevel", inShopCarLevelHigherThanQuickBuyCarLevel);
  reader.Field("inShopDiamondBuyCarLevelHigherThanCoinBuyCarLevel", inShopDiamondBuyCarLevelHigherThanCoinBuyCarLevel);
  reader.Field("idleCoinEarningIntervalTime", idleCoinEarningIntervalTime);
  reader.Field("idleCoinRainMultiple", idleCoinRainMultiple);
  reader.Field("idleCoinRainMultipleEarningDuration", idleCoinRainMultipleEarningDuration);
  reader.Field("raceCompleteWatchAdCoinMultiple", raceCompleteWatchAdCoinMultiple);
  reader.Field("airDropEnableMinPlayerLevel", airDropEnableMinPlayerLevel);
  reader.Field("airDropRewardCarLevelConfigs", airDropRewardCarLevelConfigs);
  // The cars of one airdrop wait in the garage's queue.
  ReadBoundedField(reader, "airDropCarRewardCount", airDropCarRewardCount, 0, 100);
  reader.Field("airDropCarRewardMinLevel", airDropCarRewardMinLevel);
  reader.Field("airDropSpawnWhenNotClicked", airDropSpawnWhenNotClicked);
  reader.Field("airDropSpawnWhenHaveClicked", airDropSpawnWhenHaveClicked);
  reader.Field("airDropDropOutDuration", airDropDropOutDuration);
  reader.Field("airDropXMoveSpeed", airDropXMoveSpeed);
  reader.Field("guideControlInFirstRaceTimeScale", guideControlInFirstRaceTimeScale);
  reader.Field("offlineEarningCanGetWhenLeaveGameAtLeastSeconds", offlineEarningCanGetWhenLeaveGameAtLeastSeconds);
  reader.Field("offlineEarningWatchAdMultiple", offlineEarningWatchAdMultiple);
  reader.Field("luckyWheelActivePlayerLevel", luckyWheelActivePlayerLevel);
  reader.Field("luckyWheelDiamondCost", luckyWheelDiamondCost);
  reader.Field("luckyWheelNotShowAdPlayIntervalCount", luckyWheelNotShowAdPlayIntervalCount);
  reader.Field("iapActivePlayerLevel", iapActivePlayerLevel);
  reader.Field("postProcessRadialBlurDefaultEnable", postProcessRadialBlurDefaultEnable);
  reader.Field("postProcessRadialBlurFadeInDuration", postProcessRadialBlurFadeInDuration);
  reader.Field("postProcessRadialBlurDuration", postProcessRadialBlurDuration);
  reader.Field("postProcessRadialBlurFadeOutDuration", postProcessRadialBlurFadeOutDuration);
  // The last MaxGainCount has to cover the highest claim number passed to GetFreeDiamondReward, or
  // that call throws.
  reader.Field("freeDiamondConfigs", freeDiamondConfigs);
  reader.Field("freeDiamondTotalGetCount", freeDiamondTotalGetCount);
}

engine::Color GameSetting::GetFirePathColor(int combo) const {
  // The threshold is inclusive and the first match wins. With entries for combos 2, 5 and 10,
  // combo 3 takes the colour of entry 5, and combo 5 takes it too. An entry placed after a larger
  // one could never be chosen.
  for (const auto& config : firePathColorConfigs)
    if (config.combo >= combo) return config.color;
  // Reached when the list is empty or the combo is above its last threshold, such as 11 in a list
  // ending at 10.
  throw GameException(fmt::format("无法找到合适的火焰路径颜色. combo: {0}", combo));
}

int GameSetting::GetComboCoinMultiplier(int combo) const {
  // Combos count from 1 and the vector from 0. With multipliers 1, 2 and 4, combo 3 reads index 2
  // and gives 4.
  const int index = combo - 1;
  // Combo 0 gives index -1, so the sign is tested before the cast to an unsigned index below. An
  // empty list also ends here with 1.
  if (index < 0 || index >= static_cast<int>(comboCoinRewardMultipliers.size())) return 1;
  return comboCoinRewardMultipliers[static_cast<std::size_t>(index)];
}

int GameSetting::GetAirDropRewardCarLevel(int maxUnlockCarLevel) const {
  // Besides reporting the missing list, this check is what makes the call to back() at the end
  // valid.
  if (airDropRewardCarLevelConfigs.empty()) throw GameException("GameSetting 没有添加空投车辆等级配置");
  for (const auto& config : airDropRewardCarLevelConfigs) {
    // The entry is chosen by its target, but the offset is taken from the player's own level. With
    // targets 5 and 10 and offsets 1 and 3, level 7 picks the second entry and gives 7 - 3 = 4,
    // not 10 - 3.
    if (config.targetMaxUnlockCarLevel >= maxUnlockCarLevel)
      return std::max(airDropCarRewardMinLevel, maxUnlockCarLevel - config.levelLowerThanTargetLevel);
  }
  // A highest level past the last entry uses the last entry, so a won gift box always has a car.
  return std::max(airDropCarRewardMinLevel, maxUnlockCarLevel - airDropRewardCarLevelConfigs.back().levelLowerThanTargetLevel);
}

GameSetting::FreeDiamondReward GameSetting::GetFreeDiamondReward(int claimCount) const {
  // The braces fill FreeDiamondReward by position, diamonds first. Both values are ints, so a
  // swapped order would still compile. With MaxGainCount 3 and 10, claims up to 3 use the first
  // entry and claim 4 uses the second.
  for (const auto& config : freeDiamondConfigs)
    if (config.MaxGainCount >= claimCount) return {config.GainDiamondCount, config.seconds};
  throw GameException(fmt::format("无法计算免费钻石获取{0}次时的钻石数量", claimCount));
}

}  // namespace game
