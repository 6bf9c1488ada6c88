/*
 * Plays a career as a chain of separate game runs, one GameApp on a headless platform for each
 * session, and records what it sees on the way. The player's progress passes from one run to the
 * next through the shared data folder, while the counts that each run starts afresh are carried in
 * before and framesBefore. Run steps the game one frame at a time and, after a frame, may note a
 * car unlock, a checkpoint or progress. Look and the bot's counts have to be read before the game
 * shuts down.
 */
#include "app/career/career_simulator.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/bot/garage_bot.h"
#include "app/game_app.h"
#include "core/utility/wall_clock.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/core/time.h"
#include "platform/headless/headless_platform.h"
#include "services/ads/ad_system.h"

namespace app {
namespace {
constexpr int kFramesPerSecond = 60;

// Each launch of a real game draws a new seed; a career's launches draw theirs from its own.
std::uint32_t SessionSeed(std::uint32_t seed, int session) {
  if (session == 0) return seed;  // the first session is the plain seeded run
  // The seed fills the upper half and the multiplied session number changes bits across the whole
  // word, so neighbouring sessions get very different seeds. Unsigned overflow wraps, which gives
  // the same result on every machine.
  std::uint64_t x = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint64_t>(session) * 0x9E3779B97F4A7C15ull;
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  return static_cast<std::uint32_t>(x);
}

// A wall clock that runs with the session's game time from the session's start on the calendar.
class SessionClock {
 public:
  explicit SessionClock(double unixStart) {
    // The start is copied into the callback. GameApp::Start resets Time for each session, so only
    // that session's own elapsed time is added to it.
    game::WallClock::Set([start = unixStart] {
      const double now = start + engine::Time::UnscaledTime();
      return std::chrono::system_clock::time_point(
          std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(now)));
    });
  }
  ~SessionClock() { game::WallClock::Set({}); }
  // A copy's destructor would also remove the clock, while the first object still counts on it.
  SessionClock(const SessionClock&) = delete;
  SessionClock& operator=(const SessionClock&) = delete;
};
}  // namespace

// Levels and balances are overwritten because the loaded save already holds their full value,
// while per-run counts are added to those in before: 3 videos from earlier sessions and 2 in this
// one give 5. Run fills in playFrames, races and adOffers, which need the game object.
CareerCheckpoint CareerSimulator::Look(int session, double calendarSeconds) const {
  CareerCheckpoint look = before;
  look.session = session;
  look.calendarSeconds = calendarSeconds;
  if (const game::GameDataSystem* data = game::GameDataSystem::Get()) {
    look.playerLevel = data->PlayerLevel();
    look.carLevel = data->MaxUnlockCarLevel();
    look.raceLevel = data->RaceLevel();
    look.guideStep = data->GuideStep();
    look.coins = data->Coins().get_str();
    look.diamonds = data->Diamonds();
    for (std::size_t i = 0; i < game::CoinSourceCount; ++i)
      look.coinsBySource[i] += data->CoinsEarnedFrom(static_cast<game::CoinSource>(i));
  }
  if (const game::AdSystem* ads = game::AdSystem::Get()) {
    look.adsWatched += ads->RewardedVideosWatched();
    look.interstitials += ads->InterstitialsShown();
  }
  return look;
}

void CareerSimulator::Run() {
  const std::vector<PlaySession>& sessions = options.pattern.Sessions();
  const double total = options.pattern.TotalPlaySeconds();
  const double firstStart = sessions.empty() ? 0 : sessions.front().startSeconds;
  const long checkpointFrames = static_cast<long>(options.checkpointSeconds) * kFramesPerSecond;
  checkpoints.clear();
  unlocks.clear();
  framesBefore = 0;
  before = {};
  int highestCar = 0;
  for (std::size_t s = 0; s < sessions.size(); ++s) {
    const PlaySession& session = sessions[s];
    const long frames = std::lround(session.lengthSeconds * kFramesPerSecond);
    // Declared before the game and so destroyed after it, which keeps the simulated time in force
    // through the game's shutdown.
    SessionClock clock(FirstDayUnixSeconds + session.startSeconds);
    LaunchOptions launch;
    launch.headless = true;
    launch.bot = true;
    launch.seedGiven = true;
    launch.seed = SessionSeed(options.seed, static_cast<int>(s));
    launch.ads = "instant";
    launch.adShare = options.adShare;
    launch.frames = frames;
    launch.dataDir = options.dataDir;
    launch.contentDir = options.contentDir;
    GameApp game(launch, std::make_unique<platform::HeadlessPlatform>());
    game.Start();
    const int sessionNumber = static_cast<int>(s) + 1;
    // Counts from the first session's start, not from midnight: with a first session at 08:00
    // (28800), frame 600 of one at 12:30 (45000) is at 45000 - 28800 + 10 = 16210 seconds.
    auto calendarAt = [&](long frame) {
      return session.startSeconds - firstStart + static_cast<double>(frame) / kFramesPerSecond;
    };
    while (!game.Finished()) {
      game.Step();
      const long frame = game.FramesRun();
      const long played = framesBefore + frame;
      if (const game::GameDataSystem* data = game::GameDataSystem::Get(); data && data->MaxUnlockCarLevel() > highestCar) {
        // The first look is where the career starts, not an unlock.
        if (highestCar > 0) unlocks.push_back({data->MaxUnlockCarLevel(), played, calendarAt(frame)});
        highestCar = data->MaxUnlockCarLevel();
      }
      // Spacing follows play across sessions: with 60-second checkpoints and 90-second sessions,
      // the second checkpoint falls at frame 1800 of session two.
      if (played % checkpointFrames == 0) {
        CareerCheckpoint look = Look(sessionNumber, calendarAt(frame));
        look.playFrames = played;
        if (const GarageBot* bot = game.Bot()) {
          look.races += bot->Race().RacesFinished();
          look.adOffers += bot->Ads().Offers();
        }
        checkpoints.push_back(std::move(look));
      }
      if (onProgress && played % (kFramesPerSecond * 60) == 0) onProgress(static_cast<double>(played) / kFramesPerSecond, total);
    }
    // The session's counts carry over to the next, whose game starts counting again.
    CareerCheckpoint end = Look(sessionNumber, calendarAt(game.FramesRun()));
    if (const GarageBot* bot = game.Bot()) {
      end.races += bot->Race().RacesFinished();
      end.adOffers += bot->Ads().Offers();
    }
    lastSummary = game.Summary();
    // A game without its tables plays nothing, and a report of it would only mislead.
    const bool played = !game::VehicleTable::Rows().empty();
    game.Shutdown();
    if (!played)
      throw std::runtime_error("the game found no vehicle table: is " + options.contentDir + " the built content?");
    framesBefore += game.FramesRun();
    end.playFrames = framesBefore;
    // Assigned, not added, since end already contains the earlier totals.
    before = end;
  }
}

}  // namespace app
