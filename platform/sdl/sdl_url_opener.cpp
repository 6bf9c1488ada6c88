#include "platform/sdl/sdl_url_opener.h"

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace platform {

bool SdlUrlOpener::Open(const std::string& url) {
  // Checked again here: anything else (file:, javascript:, an app's own scheme) could run code.
  if (!engine::Application::IsOpenableUrl(url)) {
    engine::Log::Warning("refused to open \"{0}\": only http and https addresses open", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    engine::Log::Warning("could not open {0}: {1}", url, SDL_GetError());
    return false;
  }
  opened.push_back(url);
  return true;
}

}  // namespace platform
