/*
 * Turns a pattern's text into a list of sessions in seconds since midnight of the first day. Parse
 * takes off an optional day count, ParseDay reads the rest as either listed times or evenly spaced
 * sessions, and both forms get their lengths from ParseDuration. The single day is then copied
 * once per day and the whole list is checked for overlaps. A malformed piece throws, so a caller
 * never receives a half-read pattern.
 */
#include "app/career/session_pattern.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

namespace app {
namespace {
constexpr double kDay = 24 * 3600.0;
// A day of evenly spread sessions starts at eight in the morning and lasts sixteen waking hours.
constexpr double kFirstSessionAt = 8 * 3600.0;
constexpr double kWakingSeconds = 16 * 3600.0;

int ParseCount(const std::string& text, const std::string& what) {
  // Four digits at most keep the value within 9999, so atoi cannot overflow; the digit check below
  // also refuses signs and spaces.
  if (text.empty() || text.size() > 4) throw std::invalid_argument(fmt::format("{0} expects a count, got \"{1}\"", what, text));
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) throw std::invalid_argument(fmt::format("{0} expects a count, got \"{1}\"", what, text));
  const int n = std::atoi(text.c_str());
  if (n < 1) throw std::invalid_argument(fmt::format("{0} must be at least 1", what));
  return n;
}

// "HH:MM" since midnight.
double ParseTimeOfDay(const std::string& text) {
  const auto colon = text.find(':');
  // Exactly two characters must follow the colon, but the hour may have one digit: "8:05" gives 8
  // * 3600 + 5 * 60 = 29100.
  if (colon == std::string::npos || colon == 0 || text.size() - colon != 3)
    throw std::invalid_argument(fmt::format("a session time is HH:MM, got \"{0}\"", text));
  const std::string hours = text.substr(0, colon);
  const std::string minutes = text.substr(colon + 1);
  for (const std::string* part : {&hours, &minutes})
    for (char c : *part)
      if (!std::isdigit(static_cast<unsigned char>(c))) throw std::invalid_argument(fmt::format("a session time is HH:MM, got \"{0}\"", text));
  const int h = std::atoi(hours.c_str());
  const int m = std::atoi(minutes.c_str());
  if (h > 23 || m > 59) throw std::invalid_argument(fmt::format("no such time of day: \"{0}\"", text));
  return h * 3600.0 + m * 60.0;
}

// A colon or a plus marks the form with listed times; otherwise an x marks a count, and text with
// neither is the length of one session at 08:00.
std::vector<PlaySession> ParseDay(const std::string& text) {
  std::vector<PlaySession> day;
  if (text.find(':') != std::string::npos || text.find('+') != std::string::npos) {
    std::size_t at = 0;
    // The <= lets a trailing comma produce one last empty item, which is then refused for lacking
    // a plus instead of being ignored.
    while (at <= text.size()) {
      const std::size_t comma = text.find(',', at);
      const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      const auto plus = item.find('+');
      if (plus == std::string::npos) throw std::invalid_argument(fmt::format("a session is HH:MM+LENGTH, got \"{0}\"", item));
      day.push_back({ParseTimeOfDay(item.substr(0, plus)), ParseDuration(item.substr(plus + 1))});
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    return day;
  }
  const auto x = text.find('x');
  if (x == std::string::npos) {
    day.push_back({kFirstSessionAt, ParseDuration(text)});
    return day;
  }
  const int count = ParseCount(text.substr(0, x), "the number of sessions");
  const std::string rest = text.substr(x + 1);
  const auto slash = rest.find('/');
  const double length = ParseDuration(rest.substr(0, slash));
  // The gap runs from start to start. "6x8m" gives 57600 / 6 = 9600 seconds, so sessions start at
  // 08:00, 10:40 and so on to 21:20; "6x8m/2h" uses 7200 instead.
  const double every = slash == std::string::npos ? kWakingSeconds / count : ParseDuration(rest.substr(slash + 1));
  for (int i = 0; i < count; ++i) day.push_back({kFirstSessionAt + i * every, length});
  return day;
}
}  // namespace

// Adds up number and unit pairs until the text is used up: "1h30m" is 3600 + 1800 = 5400 seconds.
double ParseDuration(const std::string& text) {
  if (text.empty()) throw std::invalid_argument("a duration is empty");
  double total = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
    if (end == at || end - at > 9) throw std::invalid_argument(fmt::format("not a duration: \"{0}\"", text));
    const double value = std::strtod(text.substr(at, end - at).c_str(), nullptr);
    // Minutes apply only when the text ends right after its first number, so "90" is 5400 seconds.
    double unit = 60;
    if (end < text.size()) {
      switch (text[end]) {
        case 's': unit = 1; break;
        case 'm': unit = 60; break;
        case 'h': unit = 3600; break;
        default: throw std::invalid_argument(fmt::format("not a duration: \"{0}\" (units are s, m and h)", text));
      }
      ++end;
    } else if (at > 0) {
      // Once a unit has been used, each later number needs one too: "1h30" is refused.
      throw std::invalid_argument(fmt::format("not a duration: \"{0}\" (a unit is missing)", text));
    }
    total += value * unit;
    at = end;
  }
  // Only the sum must be positive, so "0h30m" passes and "0m" does not.
  if (!std::isfinite(total) || total <= 0) throw std::invalid_argument(fmt::format("a duration must be positive, got \"{0}\"", text));
  return total;
}

SessionPattern SessionPattern::Parse(const std::string& text) {
  SessionPattern pattern;
  pattern.text = text;
  std::string day = text;
  int days = 1;
  if (const auto d = text.find("d:"); d != std::string::npos) {
    days = ParseCount(text.substr(0, d), "the number of days");
    day = text.substr(d + 2);
  }
  const std::vector<PlaySession> oneDay = ParseDay(day);
  for (int i = 0; i < days; ++i)
    for (const PlaySession& s : oneDay) pattern.sessions.push_back({s.startSeconds + i * kDay, s.lengthSeconds});
  // Checking the expanded list also compares a day's last session with the next day's first, and
  // refuses times listed out of order. A session may start at the very moment the one before it
  // ends.
  for (std::size_t i = 1; i < pattern.sessions.size(); ++i) {
    const PlaySession& before = pattern.sessions[i - 1];
    if (pattern.sessions[i].startSeconds < before.startSeconds + before.lengthSeconds)
      throw std::invalid_argument(fmt::format("the sessions of \"{0}\" overlap: each must end before the next starts", text));
  }
  return pattern;
}

double SessionPattern::TotalPlaySeconds() const {
  double total = 0;
  for (const PlaySession& s : sessions) total += s.lengthSeconds;
  return total;
}

double SessionPattern::CalendarSeconds() const {
  if (sessions.empty()) return 0;
  // Relies on the order Parse enforces, which makes the last session the latest to end. "2d:10m"
  // gives 115200 + 600 - 28800 = 87000 seconds.
  return sessions.back().startSeconds + sessions.back().lengthSeconds - sessions.front().startSeconds;
}

}  // namespace app
