#include "engine/net/web_request.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/net/curl_web_request.h"

namespace engine {
namespace {
WebRequest*& Installed() {
  static WebRequest* instance = nullptr;
  return instance;
}
}  // namespace

WebRequest& WebRequest::Get() {
  if (WebRequest* instance = Installed()) return *instance;
  static std::unique_ptr<CurlWebRequest> fallback = std::make_unique<CurlWebRequest>();
  return *fallback;
}

void WebRequest::SetInstance(WebRequest* instance) { Installed() = instance; }

bool WebRequest::IsFetchableUrl(const std::string& url) { return Application::IsOpenableUrl(url); }

}  // namespace engine
