/*
 * Filters messages by level and passes the rest to the installed sink, or to stderr when the sink
 * is empty. Sink and level are process-wide state.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
  // A function-local static is built on first use, so logging works even during static
  // initialisation elsewhere.
  static Log::Sink sink;
  return sink;
}
LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level < MinimumLevel()) return;
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  // A string_view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

void LogEscapedException(std::string_view where) {
  try {
    // Rethrows the exception being handled to learn its type; outside a catch block this would
    // terminate the program.
    throw;
  } catch (const std::exception& e) {
    Log::Error("{}: {}", where, e.what());
  } catch (...) {
    Log::Error("{}: unknown exception", where);
  }
}

}  // namespace engine
