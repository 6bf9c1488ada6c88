#pragma once
// Where a coin credit came from. The record tallies the coins earned from each source over the
// run (never saved) so balance tools can tell idle income from races, rewards and advertisements.
#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class CoinSource {
  Idle,           // the garage's cars earning while the game is open
  Offline,        // earnings owed for the time away
  Race,           // a race's reward taken plainly
  Reward,         // level-up and other notice rewards taken plainly
  Advertisement,  // any reward taken through an advertisement (the whole multiplied amount)
  Wheel,          // the lucky wheel's coin prizes
  Sale,           // half the price back for a car sold in the trash can
  Other,          // a credit no source was given for
};

inline constexpr std::size_t CoinSourceCount = 8;

/** The lower-case name used in reports ("idle", "offline", ...). */
constexpr std::string_view CoinSourceName(CoinSource source) {
  constexpr std::array<std::string_view, CoinSourceCount> names = {"idle",   "offline", "races", "rewards",
                                                                    "ads",    "wheel",   "sales", "other"};
  return names[static_cast<std::size_t>(source)];
}

}  // namespace game
