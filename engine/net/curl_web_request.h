#pragma once
// WebRequest over libcurl's multi interface, polled from Update() on the main thread: no worker
// threads. Redirects are followed only to http and https, certificates and host names are always
// verified, and a body past maxResponseBytes ends its transfer as a failure.
#include <map>
#include <memory>
#include <string>

#include "engine/net/web_request.h"

namespace engine {

class CurlWebRequest : public WebRequest {
 public:
  CurlWebRequest();
  ~CurlWebRequest() override;
  CurlWebRequest(const CurlWebRequest&) = delete;
  CurlWebRequest& operator=(const CurlWebRequest&) = delete;

  int Get(const std::string& url, const WebHeaders& headers, Callback callback) override;
  int Post(const std::string& url, const WebHeaders& headers, std::string body, const std::string& contentType,
           Callback callback) override;
  void Cancel(int id) override;
  void Update() override;
  int PendingCount() const override { return static_cast<int>(transfers.size() + refused.size()); }

 private:
  struct Transfer;
  /** Starts a GET, or a POST when post is set; the id either way. */
  int Start(const std::string& url, const WebHeaders& headers, const std::string* post, Callback callback);
  void* multi = nullptr;  // CURLM*, kept out of the header so curl.h stays in this file's .cpp
  std::map<int, std::unique_ptr<Transfer>> transfers;
  std::map<int, std::pair<Callback, std::string>> refused;  // failed before starting: reported in Update
  int nextId = 1;
};

}  // namespace engine
