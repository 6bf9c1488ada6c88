/*
 * Routes the engine's log lines to the browser console: Install registers a sink that turns each
 * level into a rank from 0 to 3, and ConsoleWrite picks the console method by that rank.
 */
#include "platform/web/web_log.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/core/log.h"

namespace platform {
namespace {
EM_JS(void, ConsoleWrite, (int level, const char* text), {
  var line = "torqueyard: " + UTF8ToString(text);
  if (level >= 3) console.error(line);
  else if (level == 2) console.warn(line);
  else if (level == 1) console.info(line);
  else console.debug(line);
});
}  // namespace

void WebLog::Install() {
  engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
    int rank = 1;
    switch (level) {
      case engine::LogLevel::Debug: rank = 0; break;
      case engine::LogLevel::Info: rank = 1; break;
      case engine::LogLevel::Warning: rank = 2; break;
      case engine::LogLevel::Error: rank = 3; break;
    }
    // The string copy adds the terminating zero that UTF8ToString needs and lives until the call
    // returns.
    ConsoleWrite(rank, std::string(message).c_str());
  });
}

}  // namespace platform
