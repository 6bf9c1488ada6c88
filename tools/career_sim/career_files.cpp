/*
 * Writes what a career simulator gathered to a stream the caller owns, as two CSV tables and a
 * plain text record. The three writers only read the simulator and do not depend on each other's
 * order. Frame counts become time at 60 frames a second.
 */
#include "career_files.h"

#include <fmt/format.h>

#include <ostream>

namespace career_sim {

void WriteCheckpointsCsv(std::ostream& out, const app::CareerSimulator& career) {
  out << "session,play_s,calendar_s,player_level,car_level,race_level,guide_step,coins,diamonds,races,ads_watched,"
         "ad_offers,interstitials";
  // One column per coin source in enumeration order; coinsBySource must keep the same order and
  // count, or cells slide under the wrong name.
  for (std::size_t i = 0; i < game::CoinSourceCount; ++i)
    out << ",coins_" << game::CoinSourceName(static_cast<game::CoinSource>(i));
  out << '\n';
  for (const app::CareerCheckpoint& c : career.Checkpoints()) {
    out << fmt::format("{0},{1},{2:.0f},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12}", c.session, c.playFrames / 60,
                       c.calendarSeconds, c.playerLevel, c.carLevel, c.raceLevel, c.guideStep, c.coins, c.diamonds,
                       c.races, c.adsWatched, c.adOffers, c.interstitials);
    for (double coins : c.coinsBySource) out << fmt::format(",{0:.0f}", coins);
    out << '\n';
  }
}

void WriteUnlocksCsv(std::ostream& out, const app::CareerSimulator& career) {
  out << "car_level,play_s,calendar_s\n";
  // The cast keeps the fraction: 90 frames read 1.50 s.
  for (const app::CarUnlock& u : career.Unlocks())
    out << fmt::format("{0},{1:.2f},{2:.0f}\n", u.carLevel, static_cast<double>(u.playFrames) / 60.0, u.calendarSeconds);
}

void WriteGoldenRecord(std::ostream& out, const app::CareerOptions& options, const app::CareerSimulator& career) {
  out << fmt::format("career of seed {0}, sessions {1}, advertisements {2}\n", options.seed, options.pattern.Text(),
                     options.adShare ? fmt::format("{0}%", *options.adShare) : std::string("as the bot always watches"));
  // A minute is 3600 frames, so 7200 read as minute 2.
  for (const app::CareerCheckpoint& c : career.Checkpoints())
    out << fmt::format("minute {0}: player level {1}, car level {2}, coins {3}, race level {4}, guide step {5}\n",
                       c.playFrames / 3600, c.playerLevel, c.carLevel, c.coins, c.raceLevel, c.guideStep);
  out << "summary: " << career.LastSummary() << '\n';
}

}  // namespace career_sim
