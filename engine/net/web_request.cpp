/*
 * Chooses which web request backend the game talks to and encodes form fields. An installed
 * instance wins over the platform's, and outside the browser a libcurl one is created when neither
 * exists. The first two are borrowed pointers, while the libcurl fallback is owned here. Get and
 * UpdateIfUsed apply the same order, so the backend that takes requests is also the one being
 * advanced.
 */
#include "engine/net/web_request.h"

#include <memory>
#include <stdexcept>

#include "engine/app/application.h"
#ifndef __EMSCRIPTEN__
#include "engine/net/curl_web_request.h"
#endif

namespace engine {
namespace {
WebRequest*& Installed() {
  static WebRequest* instance = nullptr;
  return instance;
}

WebRequest*& PlatformRequest() {
  static WebRequest* instance = nullptr;
  return instance;
}

#ifndef __EMSCRIPTEN__
std::unique_ptr<CurlWebRequest>& Fallback() {
  static std::unique_ptr<CurlWebRequest> fallback;
  return fallback;
}
#endif
}  // namespace

WebRequest& WebRequest::Get() {
  if (WebRequest* instance = Installed()) return *instance;
  if (WebRequest* instance = PlatformRequest()) return *instance;
#ifdef __EMSCRIPTEN__
  // The browser has no libcurl: only the page's fetch can send a request.
  throw std::logic_error("no web request: the page installs the browser's fetch at start");
#else
  if (!Fallback()) Fallback() = std::make_unique<CurlWebRequest>();
  return *Fallback();
#endif
}

// Unlike Get, this never creates the fallback. A backend that is replaced while it has requests
// pending stops being updated from here.
void WebRequest::UpdateIfUsed() {
  if (WebRequest* instance = Installed()) instance->Update();
  else if (WebRequest* instance = PlatformRequest()) instance->Update();
#ifndef __EMSCRIPTEN__
  else if (Fallback()) Fallback()->Update();
#endif
}

std::string WebRequest::FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  // Works on UTF-8 bytes, so a two-byte character becomes two escapes: C3 A9 is written %C3%A9.
  // The unsigned type keeps c >> 4 within the table for bytes above 127.
  auto encode = [](std::string& out, const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
          c == '_' || c == '*') {
        out.push_back(static_cast<char>(c));
      } else if (c == ' ') {
        out.push_back('+');
      } else {
        out.push_back('%');
        out.push_back(Hex[c >> 4]);
        out.push_back(Hex[c & 15]);
      }
    }
  };
  std::string out;
  for (const auto& [name, value] : fields) {
    // A field with an empty name still writes '=', so the separator after it is not lost.
    if (!out.empty()) out.push_back('&');
    encode(out, name);
    out.push_back('=');
    encode(out, value);
  }
  return out;
}

void WebRequest::SetInstance(WebRequest* instance) { Installed() = instance; }

void WebRequest::SetPlatformRequest(WebRequest* request) { PlatformRequest() = request; }

bool WebRequest::IsFetchableUrl(const std::string& url) { return Application::IsOpenableUrl(url); }

}  // namespace engine
