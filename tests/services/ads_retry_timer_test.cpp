/*
 * Checks the back-off timer by itself, feeding it time through Tick instead of a game loop.
 * Failures set the delay, Arm starts the wait, and the callback receives the failure count.
 */
#include <gtest/gtest.h>

#include <climits>

#include "services/ads/ad_retry_timer.h"

namespace game {
namespace {

TEST(AdRetryTimer, DelayDoublesWithEachFailureAndStopsAtTheClamp) {
  // The delay is 2 s doubled per failure, so 6 failures give 2 * 64 = 128, the clamp; the huge
  // counts check that the doubling does not overflow.
  const std::pair<int, float> cases[] = {{0, 2}, {1, 4}, {2, 8}, {3, 16}, {6, 128}, {7, 128}, {64, 128}, {INT_MAX, 128}};
  for (auto [failures, delay] : cases) EXPECT_FLOAT_EQ(AdRetryTimer::DelayFor(failures), delay) << failures;
}

TEST(AdRetryTimer, FiresOnceAfterItsDelayAndResetStartsTheBackOffAgain) {
  int due = 0;
  int seenFailures = -1;
  AdRetryTimer timer([&](int failures) {
    ++due;
    seenFailures = failures;
  });
  timer.CountFailure();
  timer.Arm();  // 4 s
  // Fifteen ticks make 3.75 s, one short of the 4 s delay.
  for (int i = 0; i < 15; ++i) timer.Tick(0.25f);
  EXPECT_EQ(due, 0);
  timer.Tick(0.25f);  // the time is used up; the next tick calls
  timer.Tick(0.25f);
  EXPECT_EQ(due, 1);
  EXPECT_EQ(seenFailures, 1);
  for (int i = 0; i < 100; ++i) timer.Tick(0.25f);
  EXPECT_EQ(due, 1) << "a disarmed timer stays quiet";

  timer.Reset();
  EXPECT_EQ(timer.FailureCount(), 0);
  timer.Arm();
  EXPECT_FLOAT_EQ(timer.Remaining(), 2.0f);
}

TEST(AdRetryTimer, AnEndlessOutageKeepsRetryingAtTheClampedDelay) {
  AdRetryTimer timer([](int) {});
  for (int i = 0; i < 1000; ++i) timer.CountFailure();
  timer.Arm();
  EXPECT_FLOAT_EQ(timer.Remaining(), AdRetryTimer::MaxDelaySeconds);
}

}  // namespace
}  // namespace game
