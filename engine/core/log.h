#pragma once
// One place for log output, so tests can capture it and a shipped build can route it.
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  /** Replaces the sink (stderr by default); an empty sink restores stderr. */
  static void SetSink(Sink sink);
  static void SetMinimumLevel(LogLevel level);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
};

/** Logs an exception that reached a callback boundary (the one in flight). */
void LogEscapedException(std::string_view where);

/** Runs fn and logs an exception it throws instead of letting it escape; returns false then.
 *  Every callback boundary of the game (updates, handlers, tween callbacks) goes through this.
 *  A template, so guarding a call costs no allocation. */
template <typename F>
bool Guarded(std::string_view where, F&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    LogEscapedException(where);
  }
  return false;
}

}  // namespace engine
