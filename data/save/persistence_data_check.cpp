#include "data/save/persistence_data_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "data/save/persistence_data_members.h"
#include "data/save/tutorial_step.h"

namespace game {
namespace {
void AtMost(const char* member, int& value, int limit, std::vector<std::string>& corrections) {
  if (limit <= 0 || value <= limit) return;
  corrections.push_back(fmt::format("{0} {1} lowered to {2}", member, value, limit));
  value = limit;
}

// Every listed number keeps its declared range: a count below zero is raised to it, a level or a
// lesson step beyond the last is lowered to it. A number that is not finite takes its default.
class RangeCheck {
 public:
  RangeCheck(PersistenceData& data, std::vector<std::string>& corrections) : data(data), corrections(corrections) {}

  template <typename T>
  void operator()(const IntegerMember<T>& member) const {
    T& value = data.*member.field;
    // A choice the game does not know (a graphic quality) is the default choice, not a neighbour.
    if constexpr (std::is_enum_v<T>) {
      if (value < member.low || value > member.high) Replace(member.name, value, PersistenceData{}.*member.field, "set to");
      return;
    }
    if (value < member.low)
      Replace(member.name, value, member.low, "raised to");
    else if (value > member.high)
      Replace(member.name, value, member.high, "lowered to");
  }
  template <typename T>
  void operator()(const RealMember<T>& member) const {
    T& value = data.*member.field;
    if (!std::isfinite(value))
      Replace(member.name, value, PersistenceData{}.*member.field, "set to");
    else if (value < member.low)
      Replace(member.name, value, member.low, "raised to");
    else if (value > member.high)
      Replace(member.name, value, member.high, "lowered to");
  }
  template <typename T>
  void operator()(const PlainMember<T>&) const {}

 private:
  template <typename T>
  void Replace(std::string_view member, T& value, T fixed, const char* how) const {
    if constexpr (std::is_enum_v<T>)
      corrections.push_back(fmt::format("{0} {1} {2} {3}", member, static_cast<int>(value), how, static_cast<int>(fixed)));
    else
      corrections.push_back(fmt::format("{0} {1} {2} {3}", member, value, how, fixed));
    value = fixed;
  }

  PersistenceData& data;
  std::vector<std::string>& corrections;
};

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
  AtMost("maxUnlockCarLevel", data.maxUnlockCarLevel, maxCarLevel, corrections);
  // A car above it may be owned (gift cars come from at least a fixed level): that is no fault.
  int& selected = data.currentSelectedCarLevel;
  if (selected < 1 || (maxCarLevel > 0 && selected > data.maxUnlockCarLevel)) {
    corrections.push_back(fmt::format("currentSelectedCarLevel {0} set to {1}", selected, data.maxUnlockCarLevel));
    selected = data.maxUnlockCarLevel;
  }
  // Unset in a fresh record and in a save from before it was kept: every car it has was announced.
  if (data.unlockNoticeShownCarLevel < 1) data.unlockNoticeShownCarLevel = data.maxUnlockCarLevel;
  AtMost("unlockNoticeShownCarLevel", data.unlockNoticeShownCarLevel, data.maxUnlockCarLevel, corrections);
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

// The steering lesson belongs to the first race: a career past it (whatever step below the
// garage's lessons it holds) goes on with the garage's first lesson.
void CheckGuideStep(PersistenceData& data, std::vector<std::string>& corrections) {
  if (data.guideStep < TutorialStep::PurchaseFirstCar && data.raceLevel > 1) {
    corrections.push_back(fmt::format("guideStep {0} raised to {1}", data.guideStep, static_cast<int>(TutorialStep::PurchaseFirstCar)));
    data.guideStep = TutorialStep::PurchaseFirstCar;
  }
}
}  // namespace

void PersistenceDataCheck::Apply(PersistenceData& data, const RecordLimits& limits,
                                 std::vector<std::string>& corrections) {
  // The lesson step first, so a stray step of a raced career is one correction, not two.
  CheckGuideStep(data, corrections);
  PersistenceDataMembers::ForEach(RangeCheck(data, corrections));
  AtMost("playerLevel", data.playerLevel, limits.maxPlayerLevel, corrections);
  CheckCars(data, limits.maxCarLevel, corrections);
  CheckGiftBoxes(data, corrections);
  CheckUnlockedLevels(data, limits.maxCarLevel, corrections);
  CheckPurchases(data, limits.maxCarLevel, corrections);
  CheckAiSpeed(data, limits, corrections);
}

}  // namespace game
