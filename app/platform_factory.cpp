#include "app/platform_factory.h"

#include "engine/core/log.h"
#include "platform/headless/headless_platform.h"

namespace app {

std::unique_ptr<engine::IPlatform> CreatePlatform(LaunchOptions& options) {
  if (!options.headless) {
    engine::Log::Warning("the window backend is not part of this build yet; running headless");
    options.headless = true;
  }
  return std::make_unique<platform::HeadlessPlatform>();
}

}  // namespace app
