#pragma once
// When a simulated player plays: a list of sessions, each a start on the calendar and a length,
// read from a short pattern on the command line.
//
//   10m                      one session of ten minutes
//   6x8m                     a day of six 8-minute sessions, from 08:00, spread over sixteen hours
//   6x8m/2h                  the same, one starting every two hours
//   08:00+10m,12:30+5m       a day of sessions at those times
//   7d:6x8m/2h30m            any day pattern repeated over seven days
//
// Lengths and gaps are numbers with s, m or h, which may follow each other ("1h30m").
#include <string>
#include <vector>

namespace app {

struct PlaySession {
  double startSeconds = 0;   // since midnight of the first day
  double lengthSeconds = 0;  // of play
};

class SessionPattern {
 public:
  /** Reads a pattern; std::invalid_argument naming what is wrong (overlapping sessions too). */
  static SessionPattern Parse(const std::string& text);

  const std::vector<PlaySession>& Sessions() const { return sessions; }
  double TotalPlaySeconds() const;
  /** From the first session's start to the last one's end. */
  double CalendarSeconds() const;
  const std::string& Text() const { return text; }

 private:
  std::vector<PlaySession> sessions;
  std::string text;
};

/** "90", "1h30m", "8m", "45s" (a bare number is minutes); std::invalid_argument otherwise. */
double ParseDuration(const std::string& text);

}  // namespace app
