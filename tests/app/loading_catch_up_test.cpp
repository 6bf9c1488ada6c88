// The page's loading screen runs game frames ahead within one animation frame and draws only the
// last; outside it every animation frame is one game frame.
#include <gtest/gtest.h>

#include "app/startup/loading_catch_up.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "platform/headless/headless_platform.h"
#include "test_support/headless_game_test.h"

namespace app {
namespace {

class LoadingCatchUpTest : public game::testing::HeadlessGameTest {
 protected:
  long Drawn() { return static_cast<platform::HeadlessPlatform&>(game->Platform()).renderer.frames; }
  // A clock that moves on a millisecond each time it is read: frames look cheap.
  double clockSeconds = 0;
  LoadingCatchUp::Clock Cheap() {
    return [this] { return clockSeconds += 0.001; };
  }
};

TEST_F(LoadingCatchUpTest, TheFirstRaceLoadsInFewerDrawnFramesThanItRuns) {
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureLaunch"));
  EXPECT_TRUE(LoadingCatchUp::Covered()) << "the launch shows only its background before the loading screen";
  int calls = 0, frames = 0, aheadCalls = 0;
  while (LoadingCatchUp::Covered() && calls < 900) {
    const long drawnBefore = Drawn();
    const int ran = LoadingCatchUp::RunFrame(*game, Cheap(), 0.012);
    EXPECT_EQ(Drawn(), drawnBefore + 1) << "one animation frame draws once";
    frames += ran;
    aheadCalls += ran > 1;
    ++calls;
  }
  ASSERT_FALSE(LoadingCatchUp::Covered()) << "the loading screen never closed";
  EXPECT_GT(aheadCalls, calls / 2);
  EXPECT_LT(calls * 3, frames) << calls << " animation frames for " << frames << " game frames";
  EXPECT_TRUE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::ControlForm)) << "the race is on";

  // The race itself: one game frame an animation frame; so does the garage-only start, which
  // has no loading screen.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(LoadingCatchUp::RunFrame(*game, Cheap(), 0.012), 1);
  game->Shutdown();
  game.reset();
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureMergeTest"));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(LoadingCatchUp::RunFrame(*game, Cheap(), 0.012), 1);
}

TEST_F(LoadingCatchUpTest, FramesRunAheadOnlyWhileTheyFitTheBudget) {
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureLaunch"));
  ASSERT_TRUE(RunUntil([] { return LoadingCatchUp::Covered(); }));
  // Each reading of the clock is 10 ms on: the first frame run ahead leaves no room for another.
  double now = 0;
  auto slow = [&now] { return now += 0.010; };
  EXPECT_EQ(LoadingCatchUp::RunFrame(*game, slow, 0.012), 2);
  EXPECT_EQ(LoadingCatchUp::RunFrame(*game, slow, 0.005), 1);
}

}  // namespace
}  // namespace app
