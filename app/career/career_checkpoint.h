#pragma once
// One look at a simulated career: where the player stands after so much play and so much time on
// the calendar, and what it has earned and watched so far.
#include <array>
#include <string>

#include "data/coin_source.h"

namespace app {

struct CareerCheckpoint {
  int session = 0;          // counted from 1
  long playFrames = 0;      // of play in all sessions so far, at 60 frames a second
  double calendarSeconds = 0;  // since the first session started
  int playerLevel = 0;
  int carLevel = 0;         // the highest unlocked
  int raceLevel = 0;
  int guideStep = 0;
  std::string coins;        // the balance, exactly
  int diamonds = 0;
  int races = 0;            // finished, reward taken
  int adsWatched = 0;       // rewarded videos watched to their reward
  int interstitials = 0;    // advertisements shown between screens, never offered
  int adOffers = 0;         // offers the bot decided on (with a share)
  std::array<double, game::CoinSourceCount> coinsBySource{};

  double PlaySeconds() const { return static_cast<double>(playFrames) / 60.0; }
};

/** A new highest car level, and when it came. */
struct CarUnlock {
  int carLevel = 0;
  long playFrames = 0;
  double calendarSeconds = 0;
};

}  // namespace app
