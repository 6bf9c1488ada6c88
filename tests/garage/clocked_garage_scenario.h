#pragma once
// The real garage on a wall clock the test sets: `now` is the Unix time the game reads, moved by
// the test to play absences, waits and clocks set back or forward.
#include <chrono>

#include "core/utility/wall_clock.h"
#include "engine/app/application.h"
#include "garage_scenario.h"

namespace garage_test {

inline constexpr double kTenYears = 10.0 * 365 * 24 * 3600;
inline constexpr double kNow = 1.9e9;

class ClockedGarageScenario : public GarageScenario {
 protected:
  void SetUp() override {
    GarageScenario::SetUp();
    game::WallClock::Set([this] { return std::chrono::system_clock::time_point(std::chrono::seconds(static_cast<long long>(now))); });
  }
  void TearDown() override {
    GarageScenario::TearDown();
    game::WallClock::Set({});
    engine::Application::NotifyFocus(true);
  }

  double now = kNow;
};

}  // namespace garage_test
