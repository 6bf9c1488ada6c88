#pragma once
// WebRequest over libcurl's multi interface, polled from Update() on the main thread: no worker
// threads. Redirects are followed only to http and https.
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
  void Cancel(int id) override;
  void Update() override;
  int PendingCount() const override { return static_cast<int>(transfers.size() + refused.size()); }

 private:
  struct Transfer;
  void* multi = nullptr;  // CURLM*, kept out of the header so curl.h stays in this file's .cpp
  std::map<int, std::unique_ptr<Transfer>> transfers;
  std::map<int, std::pair<Callback, std::string>> refused;  // failed before starting: reported in Update
  int nextId = 1;
};

}  // namespace engine
