#pragma once
// WebRequest in the browser, over emscripten_fetch (the page's own fetch): the browser finishes a
// transfer between frames, and its callback runs in the next Update() on the main thread, as the
// libcurl form's do. The browser follows redirects itself and refuses other schemes. The page's
// entry makes one the game's web request, whichever backend draws.
#include <map>
#include <string>

#include "engine/net/web_request.h"

namespace platform {

class WebFetchRequest : public engine::WebRequest {
 public:
  WebFetchRequest() = default;
  ~WebFetchRequest() override;
  WebFetchRequest(const WebFetchRequest&) = delete;
  WebFetchRequest& operator=(const WebFetchRequest&) = delete;

  int Get(const std::string& url, const engine::WebHeaders& headers, Callback callback) override;
  int Post(const std::string& url, const engine::WebHeaders& headers, std::string body, const std::string& contentType,
           Callback callback) override;
  void Cancel(int id) override;
  void Update() override;
  int PendingCount() const override { return static_cast<int>(transfers.size()); }

  /** Called from the fetch's own callbacks: keeps the answer for the next Update. */
  void Finished(int id, engine::WebResponse response);

 private:
  int Start(const char* method, const std::string& url, engine::WebHeaders headers, std::string body, Callback callback);

  struct Transfer {
    Callback callback;
    std::string body;  // a POST's body, kept while the browser sends it
    void* fetch = nullptr;  // emscripten_fetch_t*, kept out of the header
    bool done = false;
    engine::WebResponse response;
  };
  std::map<int, Transfer> transfers;
  int nextId = 1;
};

}  // namespace platform
