// A short simulated career: two sessions three hours apart on the simulated calendar. The absence
// pays offline earnings as a real one does, the checkpoints carry on across the sessions, and
// the share of advertisements decides what the bot watches.
#include "app/career/career_simulator.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/utility/wall_clock.h"
#include "test_support/test_folder.h"

namespace app {
namespace {
constexpr std::size_t kOffline = static_cast<std::size_t>(game::CoinSource::Offline);
constexpr std::size_t kAds = static_cast<std::size_t>(game::CoinSource::Advertisement);

CareerSimulator PlayCareer(const char* folderName, std::optional<int> adShare) {
  game::testing::TestFolder folder(folderName);
  CareerOptions options;
  options.seed = 5;
  options.pattern = SessionPattern::Parse("2x2m/3h");
  options.adShare = adShare;
  options.dataDir = folder.Path().string();
  options.contentDir = TY_CONTENT_DIR;
  CareerSimulator career(options);
  career.Run();
  return career;
}

TEST(CareerSimulator, AnAbsenceOnTheSimulatedCalendarPaysOfflineEarnings) {
  const CareerSimulator career = PlayCareer("career-no-ads", 0);
  const std::vector<CareerCheckpoint>& looks = career.Checkpoints();
  ASSERT_EQ(looks.size(), 4u);
  EXPECT_EQ(looks[1].session, 1);
  EXPECT_EQ(looks[2].session, 2);
  EXPECT_EQ(looks[3].playFrames, 4 * 60 * 60);
  // The second session starts three hours after the first on the calendar.
  EXPECT_DOUBLE_EQ(looks[1].calendarSeconds, 120);
  EXPECT_DOUBLE_EQ(looks[3].calendarSeconds, 3 * 3600 + 120);
  EXPECT_EQ(looks[1].coinsBySource[kOffline], 0);
  EXPECT_GT(looks[3].coinsBySource[kOffline], 0);
  // Nothing offered was watched, and no coin came through an advertisement.
  EXPECT_GT(looks[3].adOffers, 0);
  EXPECT_EQ(looks[3].adsWatched, 0);
  EXPECT_EQ(looks[3].coinsBySource[kAds], 0);
  // Counts carry on from session to session; the levels never fall back.
  for (std::size_t i = 1; i < looks.size(); ++i) {
    EXPECT_GE(looks[i].playerLevel, looks[i - 1].playerLevel);
    EXPECT_GE(looks[i].carLevel, looks[i - 1].carLevel);
    EXPECT_GE(looks[i].races, looks[i - 1].races);
  }
  ASSERT_FALSE(career.Unlocks().empty());
  EXPECT_EQ(career.Unlocks().back().carLevel, looks.back().carLevel);
  // The game's wall clock is the system's again.
  const double system = game::WallClock::UnixSeconds(std::chrono::system_clock::now());
  EXPECT_NEAR(game::WallClock::NowUnixSeconds(), system, 5.0);
}

TEST(CareerSimulator, WatchingEveryOfferPaysThroughAdvertisements) {
  const CareerSimulator career = PlayCareer("career-all-ads", 100);
  const CareerCheckpoint& end = career.Checkpoints().back();
  EXPECT_GT(end.adsWatched, 0);
  EXPECT_GT(end.coinsBySource[kAds], 0);
  // The offline earnings were taken through the advertisement too.
  EXPECT_EQ(end.coinsBySource[kOffline], 0);
}

}  // namespace
}  // namespace app
