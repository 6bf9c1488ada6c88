#include "data/save/persistence_data_check.h"

#include "data/save/tutorial_step.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {
// Raises a count a player can only ever increase back to zero.
void NotNegative(const char* member, int& value, std::vector<std::string>& corrections) {
  if (value >= 0) return;
  corrections.push_back(fmt::format("{0} {1} raised to 0", member, value));
  value = 0;
}

void AtLeastOne(const char* member, int& value, std::vector<std::string>& corrections) {
  if (value >= 1) return;
  corrections.push_back(fmt::format("{0} {1} raised to 1", member, value));
  value = 1;
}

void AtMost(const char* member, int& value, int limit, std::vector<std::string>& corrections) {
  if (limit <= 0 || value <= limit) return;
  corrections.push_back(fmt::format("{0} {1} lowered to {2}", member, value, limit));
  value = limit;
}

// A car level the Vehicle table does not know is no car: the slot is emptied and the waiting
// entry dropped, as the garage would skip it anyway.
void CheckCars(PersistenceData& data, int maxCarLevel, std::vector<std::string>& corrections) {
  auto unknown = [maxCarLevel](int level) { return level < 0 || (maxCarLevel > 0 && level > maxCarLevel); };
  for (std::size_t slot = 0; slot < data.slotCarLevels.size(); ++slot) {
    int& level = data.slotCarLevels[slot];
    if (!unknown(level)) continue;
    corrections.push_back(fmt::format("slot {0} held unknown car level {1} and was emptied", slot, level));
    level = 0;
  }
  auto& extra = data.extraCarLevels;
  auto noCar = [&](int level) { return level < 1 || unknown(level); };
  if (auto dropped = std::count_if(extra.begin(), extra.end(), noCar); dropped > 0) {
    extra.erase(std::remove_if(extra.begin(), extra.end(), noCar), extra.end());
    corrections.push_back(fmt::format("{0} waiting cars of unknown levels dropped", dropped));
  }
}

void CheckGiftBoxes(PersistenceData& data, std::vector<std::string>& corrections) {
  auto& gifts = data.giftBoxOnSlotIndexList;
  auto outside = [](int slot) { return slot < 0 || slot >= PersistenceData::SlotCount; };
  if (auto dropped = std::count_if(gifts.begin(), gifts.end(), outside); dropped > 0) {
    gifts.erase(std::remove_if(gifts.begin(), gifts.end(), outside), gifts.end());
    corrections.push_back(fmt::format("{0} gift boxes on slots outside 0..11 dropped", dropped));
  }
  // A gift box wraps a car; on an empty slot it would hide nothing and block the slot.
  auto empty = [&](int slot) { return data.slotCarLevels[static_cast<std::size_t>(slot)] == 0; };
  if (auto dropped = std::count_if(gifts.begin(), gifts.end(), empty); dropped > 0) {
    gifts.erase(std::remove_if(gifts.begin(), gifts.end(), empty), gifts.end());
    corrections.push_back(fmt::format("{0} gift boxes on empty slots dropped", dropped));
  }
}

void CheckUnlockedLevels(PersistenceData& data, int maxCarLevel, std::vector<std::string>& corrections) {
  AtLeastOne("maxUnlockCarLevel", data.maxUnlockCarLevel, corrections);
  AtMost("maxUnlockCarLevel", data.maxUnlockCarLevel, maxCarLevel, corrections);
  // A car above it may be owned (gift cars come from at least a fixed level): that is no fault.
  int& selected = data.currentSelectedCarLevel;
  if (selected < 1 || (maxCarLevel > 0 && selected > data.maxUnlockCarLevel)) {
    corrections.push_back(fmt::format("currentSelectedCarLevel {0} set to {1}", selected, data.maxUnlockCarLevel));
    selected = data.maxUnlockCarLevel;
  }
}

void CheckPurchases(PersistenceData& data, int maxCarLevel, std::vector<std::string>& corrections) {
  if (!data.carPurchaseRecorder) return;
  // A negative count would make the next price negative, and buying would pay the player.
  std::size_t dropped = data.carPurchaseRecorder->RemoveIf([maxCarLevel](int level, int count) {
    return count < 0 || level < 1 || (maxCarLevel > 0 && level > maxCarLevel);
  });
  if (dropped > 0)
    corrections.push_back(fmt::format("{0} purchase counts that were negative or for unknown car levels dropped", dropped));
}

void CheckAiSpeed(PersistenceData& data, const RecordLimits& limits, std::vector<std::string>& corrections) {
  float& speed = data.aiForwardSpeed;
  if (!std::isfinite(speed)) {
    corrections.push_back(fmt::format("aiForwardSpeed {0} set to 0", speed));
    speed = 0;
  }
  if (!limits.minAiForwardSpeed || !limits.maxAiForwardSpeed) return;
  float low = std::min(*limits.minAiForwardSpeed, *limits.maxAiForwardSpeed);
  float high = std::max(*limits.minAiForwardSpeed, *limits.maxAiForwardSpeed);
  // 0 is a career that has not raced a normal race yet: the opponents' system raises it itself.
  if (speed != 0 && (speed < low || speed > high)) {
    float fixed = std::clamp(speed, low, high);
    corrections.push_back(fmt::format("aiForwardSpeed {0} set to {1}", speed, fixed));
    speed = fixed;
  }
}

// The tutorial's step is one of its lessons, or past the last. The steering lesson belongs to the
// first race: a career past it (whatever step below the garage's lessons it holds) goes on with the
// garage's first lesson.
void CheckGuideStep(PersistenceData& data, std::vector<std::string>& corrections) {
  if (data.guideStep < TutorialStep::PurchaseFirstCar && data.raceLevel > 1) {
    corrections.push_back(fmt::format("guideStep {0} raised to {1}", data.guideStep, static_cast<int>(TutorialStep::PurchaseFirstCar)));
    data.guideStep = TutorialStep::PurchaseFirstCar;
  }
  NotNegative("guideStep", data.guideStep, corrections);
  AtMost("guideStep", data.guideStep, TutorialStep::Finished, corrections);
}

void CheckTimes(PersistenceData& data, std::vector<std::string>& corrections) {
  const PersistenceData defaults;
  for (auto [member, value, fallback] : {std::tuple{"lastLeaveGameUTCTime", &data.lastLeaveGameUTCTime,
                                                    defaults.lastLeaveGameUTCTime},
                                         std::tuple{"lastGetFreeDiamondUtcTime", &data.lastGetFreeDiamondUtcTime,
                                                    defaults.lastGetFreeDiamondUtcTime}}) {
    if (std::isfinite(*value)) continue;
    corrections.push_back(fmt::format("{0} {1} set to {2}", member, *value, fallback));
    *value = fallback;
  }
}
}  // namespace

void PersistenceDataCheck::Apply(PersistenceData& data, const RecordLimits& limits,
                                 std::vector<std::string>& corrections) {
  AtLeastOne("raceLevel", data.raceLevel, corrections);
  AtLeastOne("playerLevel", data.playerLevel, corrections);
  AtMost("playerLevel", data.playerLevel, limits.maxPlayerLevel, corrections);
  NotNegative("diamondCount", data.diamondCount, corrections);
  CheckGuideStep(data, corrections);
  NotNegative("luckyWheelPlayedCount", data.luckyWheelPlayedCount, corrections);
  NotNegative("luckyWheelTodayWatchAdRemainedCount", data.luckyWheelTodayWatchAdRemainedCount, corrections);
  NotNegative("freeDiamondGetTimes", data.freeDiamondGetTimes, corrections);
  CheckCars(data, limits.maxCarLevel, corrections);
  CheckGiftBoxes(data, corrections);
  CheckUnlockedLevels(data, limits.maxCarLevel, corrections);
  CheckPurchases(data, limits.maxCarLevel, corrections);
  CheckAiSpeed(data, limits, corrections);
  CheckTimes(data, corrections);
  if (!(data.musicVolume >= 0 && data.musicVolume <= 1)) {
    const float fixed = data.musicVolume > 1 ? 1.0f : 0.0f;
    corrections.push_back(fmt::format("musicVolume {0} set to {1}", data.musicVolume, fixed));
    data.musicVolume = fixed;
  }
  int quality = static_cast<int>(data.graphicQuality);
  if (quality < static_cast<int>(GraphicQuality::Low) || quality > static_cast<int>(GraphicQuality::High)) {
    corrections.push_back(fmt::format("graphicQuality {0} set to High", quality));
    data.graphicQuality = GraphicQuality::High;
  }
}

}  // namespace game
