// The window's frame pace: frames never come faster than the display shows them, the wait is a
// sleep of what is left of the frame, and vsync-paced or late frames are not held back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/frame_pacer.h"

namespace app {
namespace {

class FakeClock final : public engine::IClock {
 public:
  double FrameSeconds() override { return 0; }
  double Now() const override { return now; }
  double now = 0;
};

struct PacedRun {
  FakeClock clock;
  double overshoot = 0;  // how much later than asked each sleep ends
  std::vector<double> starts;
  std::vector<double> sleeps;
  FramePacer pacer{clock, [this](double s) {
                     sleeps.push_back(s);
                     clock.now += s + overshoot;
                   }};
  /** Runs frames whose work takes work(i) seconds, each after the pacer's wait. */
  template <typename Work>
  void Frames(int count, double interval, Work work) {
    for (int i = 0; i < count; ++i) {
      pacer.WaitForNextFrame(interval);
      starts.push_back(clock.now);
      clock.now += work(i);
    }
  }
  double ShortestGap() const {
    double gap = 1e9;
    for (std::size_t i = 1; i < starts.size(); ++i) gap = std::min(gap, starts[i] - starts[i - 1]);
    return gap;
  }
};

TEST(FramePacer, IntervalFollowsTheDisplayAndASlowerTargetRate) {
  struct Case {
    int target;
    double refresh;
    double expectedRate;
  };
  for (Case c : {Case{-1, 0, 60}, Case{-1, 144, 144}, Case{30, 60, 30}, Case{120, 60, 60}, Case{30, 0, 30}, Case{0, 75, 75}})
    EXPECT_DOUBLE_EQ(FramePacer::Interval(c.target, c.refresh), 1.0 / c.expectedRate) << c.target << " " << c.refresh;
}

TEST(FramePacer, QuickFramesSleepTheRestOfTheirFrameAndNeverComeEarly) {
  PacedRun run;
  const double interval = 1.0 / 60;
  run.Frames(240, interval, [](int) { return 0.002; });
  EXPECT_GE(run.ShortestGap(), interval - 1e-9);
  // Four seconds of frames at 60 Hz, and nearly all of it asleep rather than spinning.
  EXPECT_NEAR(run.starts.back() - run.starts.front(), 239 * interval, 1e-6);
  EXPECT_NEAR(run.pacer.SleptSeconds(), 239 * (interval - 0.002), 1e-6);
}

TEST(FramePacer, SleepOvershootDoesNotSlowThePaceDown) {
  PacedRun run;
  run.overshoot = 0.0008;
  const double interval = 1.0 / 60;
  run.Frames(600, interval, [](int) { return 0.003; });
  const double average = (run.starts.back() - run.starts[1]) / 598;
  EXPECT_NEAR(average, interval, 1e-6);
  EXPECT_GE(run.ShortestGap(), interval - 1e-9);
}

TEST(FramePacer, FramesTheSwapAlreadyPacedAreNotHeldBack) {
  PacedRun run;
  const double interval = 1.0 / 60;
  // Each frame ends in a swap that waits for the display: a whole interval, give or take jitter.
  run.Frames(120, interval, [&](int i) { return interval + (i % 2 == 0 ? 0.0003 : -0.0003); });
  EXPECT_TRUE(run.sleeps.empty());
}

TEST(FramePacer, ALateFrameStartsAtOnceAndIsNotFollowedByABurst) {
  PacedRun run;
  const double interval = 1.0 / 60;
  run.Frames(30, interval, [](int i) { return i == 10 ? 0.1 : 0.002; });
  // The frame after the slow one starts as soon as it ends...
  EXPECT_NEAR(run.starts[11] - run.starts[10], 0.1, 1e-9);
  // ...and the pace counts on from there, one frame per interval.
  for (std::size_t i = 12; i < run.starts.size(); ++i) EXPECT_NEAR(run.starts[i] - run.starts[i - 1], interval, 1e-9);
}

}  // namespace
}  // namespace app
