// The session patterns of the career simulator: what each form means on the calendar, and the
// patterns it refuses.
#include "app/career/session_pattern.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

struct PatternCase {
  std::string text;
  std::vector<PlaySession> sessions;
};

// The expected values show the rules. A form without a clock time starts at 08:00. A bare count
// spreads its sessions over the 16 hours to midnight, so 3x8m starts one every 16/3 hours. A slash
// gives the time from start to start, so 2x5m/2h30m plays at 08:00 and 10:30. A leading 2d:
// repeats the day's sessions 24 hours later.
TEST(SessionPattern, EachFormLaysItsSessionsOnTheCalendar) {
  const std::vector<PatternCase> cases = {
      {"10m", {{8 * kHour, 600}}},
      {"1h30m", {{8 * kHour, 5400}}},
      {"45s", {{8 * kHour, 45}}},
      {"3x8m", {{8 * kHour, 480}, {8 * kHour + 16 * kHour / 3, 480}, {8 * kHour + 32 * kHour / 3, 480}}},
      {"2x5m/2h30m", {{8 * kHour, 300}, {10.5 * kHour, 300}}},
      {"08:00+10m,12:30+5m", {{8 * kHour, 600}, {12.5 * kHour, 300}}},
      {"2d:2x1m/1h", {{8 * kHour, 60}, {9 * kHour, 60}, {kDay + 8 * kHour, 60}, {kDay + 9 * kHour, 60}}},
  };
  for (const PatternCase& c : cases) {
    const SessionPattern pattern = SessionPattern::Parse(c.text);
    // The sizes must match before the loop, which indexes both lists by the expected count.
    ASSERT_EQ(pattern.Sessions().size(), c.sessions.size()) << c.text;
    for (std::size_t i = 0; i < c.sessions.size(); ++i) {
      EXPECT_DOUBLE_EQ(pattern.Sessions()[i].startSeconds, c.sessions[i].startSeconds) << c.text << " session " << i;
      EXPECT_DOUBLE_EQ(pattern.Sessions()[i].lengthSeconds, c.sessions[i].lengthSeconds) << c.text << " session " << i;
    }
  }
  const SessionPattern week = SessionPattern::Parse("7d:6x8m");
  EXPECT_EQ(week.Sessions().size(), 42u);
  EXPECT_DOUBLE_EQ(week.TotalPlaySeconds(), 42 * 480.0);
  // The calendar runs from the first session's start to the last one's end: six days, five gaps of
  // 16/6 hours and the last 480 seconds, 566880 in total.
  EXPECT_DOUBLE_EQ(week.CalendarSeconds(), 6 * kDay + 5 * 16 * kHour / 6 + 480);
}

TEST(SessionPattern, RefusesWhatIsNoPattern) {
  // Besides malformed text, sessions that overlap are refused: 13-hour sessions started 12 hours
  // apart, or one at 09:00 inside a two-hour one from 08:00.
  for (const std::string text : {"", "0x5m", "3x", "x5m", "5q", "5m3", "-5m", "0m", "25:00+5m", "8:00", "08:00+5m,",
                                 "08:00+2h,09:00+5m", "2x13h/12h", "0d:5m", "4x5m/0s", "1e9x1m"})
    EXPECT_THROW(SessionPattern::Parse(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace app
