#include "engine/net/web_request.h"

#include <memory>

#include "engine/app/application.h"
#ifdef __EMSCRIPTEN__
#include "engine/net/fetch_web_request.h"
#else
#include "engine/net/curl_web_request.h"
#endif

namespace engine {
namespace {
WebRequest*& Installed() {
  static WebRequest* instance = nullptr;
  return instance;
}
}  // namespace

WebRequest& WebRequest::Get() {
  if (WebRequest* instance = Installed()) return *instance;
#ifdef __EMSCRIPTEN__
  // The browser has no libcurl: the page's own fetch.
  static std::unique_ptr<FetchWebRequest> fallback = std::make_unique<FetchWebRequest>();
#else
  static std::unique_ptr<CurlWebRequest> fallback = std::make_unique<CurlWebRequest>();
#endif
  return *fallback;
}

void WebRequest::SetInstance(WebRequest* instance) { Installed() = instance; }

bool WebRequest::IsFetchableUrl(const std::string& url) { return Application::IsOpenableUrl(url); }

}  // namespace engine
