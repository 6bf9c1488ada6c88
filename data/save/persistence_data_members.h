#pragma once
// The save's members, each named once: its name in the file, its field in PersistenceData and, for
// a number, the range a valid value keeps. The field's initialiser is its default. The codec writes
// and reads the members in this order, and the load check brings every number back into its range,
// so a member added here is saved, loaded and bounded with nothing else to write.
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/save/persistence_data.h"
#include "data/save/tutorial_step.h"

namespace game {

/** A whole number (or an enumeration stored as one) that keeps low..high. */
template <typename T>
struct IntegerMember {
  std::string_view name;
  T PersistenceData::*field;
  T low;
  T high;
};

/** A floating-point number that keeps low..high; one that is not finite takes the default. */
template <typename T>
struct RealMember {
  std::string_view name;
  T PersistenceData::*field;
  T low;
  T high;
};

/** A member without a range of its own (a switch, a text, a list, the purchase counts); what its
 *  entries may hold depends on the tables and is checked by the load check itself. */
template <typename T>
struct PlainMember {
  std::string_view name;
  T PersistenceData::*field;
};

struct PersistenceDataMembers {
  static constexpr int IntMax = std::numeric_limits<int>::max();
  static constexpr unsigned int UnsignedMax = std::numeric_limits<unsigned int>::max();
  static constexpr float FloatMax = std::numeric_limits<float>::max();
  static constexpr double DoubleMax = std::numeric_limits<double>::max();

  static constexpr auto List = std::tuple{
      IntegerMember<unsigned int>{"totalGameTime", &PersistenceData::totalGameTime, 0u, UnsignedMax},
      IntegerMember<unsigned int>{"gameLaunchTimes", &PersistenceData::gameLaunchTimes, 0u, UnsignedMax},
      IntegerMember<int>{"raceLevel", &PersistenceData::raceLevel, 1, IntMax},
      // The Level table lowers the top further once it is loaded.
      IntegerMember<int>{"playerLevel", &PersistenceData::playerLevel, 1, IntMax},
      PlainMember<std::string>{"coinCount", &PersistenceData::coinCount},
      PlainMember<std::string>{"totalCoinCountInHistory", &PersistenceData::totalCoinCountInHistory},
      IntegerMember<int>{"diamondCount", &PersistenceData::diamondCount, 0, IntMax},
      PlainMember<std::string>{"exp", &PersistenceData::exp},
      PlainMember<std::array<int, PersistenceData::SlotCount>>{"slotCarLevels", &PersistenceData::slotCarLevels},
      PlainMember<std::vector<int>>{"giftBoxOnSlotIndexList", &PersistenceData::giftBoxOnSlotIndexList},
      // The Vehicle table lowers the top further once it is loaded.
      IntegerMember<int>{"maxUnlockCarLevel", &PersistenceData::maxUnlockCarLevel, 1, IntMax},
      // Below 1 it is not chosen yet, and the load chooses.
      IntegerMember<int>{"currentSelectedCarLevel", &PersistenceData::currentSelectedCarLevel, -IntMax - 1, IntMax},
      PlainMember<std::optional<CarPurchaseRecorder>>{"carPurchaseRecorder", &PersistenceData::carPurchaseRecorder},
      PlainMember<std::string>{"playerName", &PersistenceData::playerName},
      // The opponents' setting narrows it once it is loaded.
      RealMember<float>{"aiForwardSpeed", &PersistenceData::aiForwardSpeed, -FloatMax, FloatMax},
      IntegerMember<int>{"guideStep", &PersistenceData::guideStep, 0, TutorialStep::Finished},
      PlainMember<std::vector<int>>{"extraCarLevels", &PersistenceData::extraCarLevels},
      PlainMember<bool>{"soundEnable", &PersistenceData::soundEnable},
      RealMember<float>{"musicVolume", &PersistenceData::musicVolume, 0.0f, 1.0f},
      RealMember<float>{"effectsVolume", &PersistenceData::effectsVolume, 0.0f, 1.0f},
      PlainMember<bool>{"vibrationEnable", &PersistenceData::vibrationEnable},
      RealMember<double>{"lastLeaveGameUTCTime", &PersistenceData::lastLeaveGameUTCTime, -DoubleMax, DoubleMax},
      IntegerMember<int>{"luckyWheelPlayedCount", &PersistenceData::luckyWheelPlayedCount, 0, IntMax},
      IntegerMember<int>{"luckyWheelTodayWatchAdRemainedCount", &PersistenceData::luckyWheelTodayWatchAdRemainedCount,
                         0, IntMax},
      PlainMember<std::string>{"luckyWheelLastDrawDateTime", &PersistenceData::luckyWheelLastDrawDateTime},
      PlainMember<bool>{"isAdsRemoved", &PersistenceData::isAdsRemoved},
      IntegerMember<GraphicQuality>{"graphicQuality", &PersistenceData::graphicQuality, GraphicQuality::Low,
                                    GraphicQuality::High},
      // Negative until set: the load sets it to the current time.
      RealMember<double>{"lastGetFreeDiamondUtcTime", &PersistenceData::lastGetFreeDiamondUtcTime, -DoubleMax,
                         DoubleMax},
      IntegerMember<int>{"freeDiamondGetTimes", &PersistenceData::freeDiamondGetTimes, 0, IntMax},
      PlainMember<bool>{"reducedMotion", &PersistenceData::reducedMotion},
      // A value between the steps reads as the nearest step below it.
      IntegerMember<int>{"interfaceScalePercent", &PersistenceData::interfaceScalePercent, 100, 130},
      // Below 1 it is not set yet, and the load sets it; the load also keeps it at most maxUnlockCarLevel.
      IntegerMember<int>{"unlockNoticeShownCarLevel", &PersistenceData::unlockNoticeShownCarLevel, 0, IntMax},
  };

  /** Calls visit with each member in file order. */
  template <typename Visitor>
  static constexpr void ForEach(Visitor&& visit) {
    std::apply([&](const auto&... member) { (visit(member), ...); }, List);
  }

  /** The declared range of the member that holds field; the whole type's range for a field that is
   *  not a number. */
  template <typename T>
  static constexpr std::pair<T, T> RangeOf(T PersistenceData::*field) {
    std::pair<T, T> range{std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()};
    ForEach([&](const auto& member) {
      if constexpr (requires { member.low; }) {
        if constexpr (std::is_same_v<decltype(member.field), T PersistenceData::*>)
          if (member.field == field) range = {member.low, member.high};
      }
    });
    return range;
  }
};

namespace persistence_data_detail {
// Stands in for any field when counting how many fields brace-initialise the record.
struct AnyField {
  template <typename T>
  operator T() const;
};
template <typename T, std::size_t... I>
constexpr bool BracesWith(std::index_sequence<I...>) {
  return requires { T{(static_cast<void>(I), AnyField{})...}; };
}
template <typename T, std::size_t N = 0>
constexpr std::size_t FieldCount() {
  if constexpr (BracesWith<T>(std::make_index_sequence<N + 1>()))
    return FieldCount<T, N + 1>();
  else
    return N;
}
}  // namespace persistence_data_detail

// A field added to the record but not to the list would never reach the file.
static_assert(persistence_data_detail::FieldCount<PersistenceData>() ==
                  std::tuple_size_v<decltype(PersistenceDataMembers::List)>,
              "every field of PersistenceData is listed in PersistenceDataMembers::List");

}  // namespace game
