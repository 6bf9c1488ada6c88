#include "platform/web/web_url_opener.h"

#include <emscripten/emscripten.h>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace platform {
namespace {
// noopener: the new tab gets no handle on the game's page. A blocked pop-up returns null.
EM_JS(int, OpenInNewTab, (const char* url), {
  var tab = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  return tab === null ? 0 : 1;
});
}  // namespace

bool WebUrlOpener::Open(const std::string& url) {
  // Checked again here: anything else (javascript:, data:, file:) could run code in the page.
  if (!engine::Application::IsOpenableUrl(url)) {
    engine::Log::Warning("refused to open \"{0}\": only http and https addresses open", url);
    return false;
  }
  // With noopener the browser hands back no window even when the tab opened, so only a thrown
  // error counts as a failure here.
  OpenInNewTab(url.c_str());
  opened.push_back(url);
  return true;
}

}  // namespace platform
