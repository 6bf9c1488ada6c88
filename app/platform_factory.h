#pragma once
// Picks the backend: the SDL window unless --headless was given (or no window can open).
#include <memory>

#include "app/command_line.h"
#include "engine/platform/platform.h"

namespace app {

/** Sets options.headless when it falls back to the headless backend. */
std::unique_ptr<engine::IPlatform> CreatePlatform(LaunchOptions& options);

}  // namespace app
