/*
 * Runs HTTP requests through one libcurl multi handle that moves forward only when Update is
 * called. Start gives each request an id and files it either under transfers, which own their curl
 * handles, or under refused when it could not begin. Update gathers the outcomes of both, removes
 * them from the maps and only then runs the callbacks, so even an immediate failure is reported
 * later and never from inside Get or Post.
 */
#include "engine/net/curl_web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

// Everything one request needs while curl works on it. Curl holds raw pointers to this object, its
// postBody and its errorBuffer, so it lives behind a unique_ptr and must not move or die before
// its handle has left the multi handle.
struct CurlWebRequest::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Callback callback;
  std::string body;
  std::string postBody;  // kept alive while curl sends it
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Tested before appending, so body never grows past the limit: with 65000 bytes held and a
    // limit of 65536, a chunk of 600 is refused whole.
    if (t->body.size() + n > t->maxBytes) {
      // Curl will report just a write error; this flag lets Update name the real cause.
      t->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
  }

  ~Transfer() {
    // The header list goes last because the easy handle refers to it.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

CurlWebRequest::CurlWebRequest() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi = curl_multi_init();
}

CurlWebRequest::~CurlWebRequest() {
  // Easy handles have to leave the multi handle before either is cleaned up. Callbacks of requests
  // still pending are dropped without running.
  for (auto& [id, t] : transfers) curl_multi_remove_handle(Multi(multi), t->easy);
  transfers.clear();
  if (multi) curl_multi_cleanup(Multi(multi));
}

int CurlWebRequest::Get(const std::string& url, const WebHeaders& headers, Callback callback) {
  return Start(url, headers, nullptr, std::move(callback));
}

int CurlWebRequest::Post(const std::string& url, const WebHeaders& headers, std::string body,
                         const std::string& contentType, Callback callback) {
  WebHeaders withType = headers;
  withType.emplace_back("Content-Type", contentType);
  // Passing the address of a local is fine because Start copies the body into the transfer.
  return Start(url, withType, &body, std::move(callback));
}

int CurlWebRequest::Start(const std::string& url, const WebHeaders& headers, const std::string* post, Callback callback) {
  int id = nextId++;
  if (!IsFetchableUrl(url)) {
    // The address itself stays out of the log: it may hold anything.
    Log::Warning("web request refused: only http and https addresses are fetched");
    refused[id] = {std::move(callback), "only http and https addresses are fetched"};
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->callback = std::move(callback);
  t->easy = curl_easy_init();
  if (!t->easy || !multi) {
    refused[id] = {std::move(t->callback), "the web request library could not start"};
    return id;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is answered as it is, never followed: the caller vetted this address, not the one a
  // server points to (a plain http address on another host, say).
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // The floor of 1 ms matters because curl takes a total timeout of 0 as no limit; 0.0004 seconds
  // would otherwise truncate to that.
  const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  t->maxBytes = maxResponseBytes;
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::AppendBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  if (post) {
    t->postBody = *post;
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // Curl keeps this pointer instead of copying the data, so it must point into the transfer and
    // not at the caller's string.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    // An explicit size sends bodies containing zero bytes in full.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
  }
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  // The id travels with the handle so that Update can find the transfer again from curl's message.
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
  for (const auto& [name, value] : headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (curl_multi_add_handle(Multi(multi), e) != CURLM_OK) {
    // The callback is rescued here; the handle and headers are freed with t on return.
    refused[id] = {std::move(t->callback), "the web request could not be queued"};
    return id;
  }
  transfers[id] = std::move(t);
  return id;
}

void CurlWebRequest::Cancel(int id) {
  // An id sits in at most one of the two maps, and an unknown or finished one is ignored.
  refused.erase(id);
  auto it = transfers.find(id);
  if (it == transfers.end()) return;
  curl_multi_remove_handle(Multi(multi), it->second->easy);
  transfers.erase(it);
}

void CurlWebRequest::Update() {
  // Collect first, call afterwards: a callback may start or cancel requests.
  std::vector<std::pair<Callback, WebResponse>> done;
  for (auto& [id, entry] : refused) done.emplace_back(std::move(entry.first), WebResponse{0, {}, entry.second});
  refused.clear();
  if (multi && !transfers.empty()) {
    int running = 0;
    // Does whatever work is possible now and returns without waiting for the network.
    curl_multi_perform(Multi(multi), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      void* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      int id = static_cast<int>(reinterpret_cast<std::intptr_t>(priv));
      auto it = transfers.find(id);
      if (it == transfers.end()) continue;
      Transfer& t = *it->second;
      WebResponse response;
      // Success here means the exchange completed, whatever the HTTP status: a 404 arrives with
      // its status and body and an empty error.
      if (msg->data.result == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(t.body);
      } else if (t.tooLarge) {
        response.error = "the answer is larger than " + std::to_string(t.maxBytes) + " bytes";
      } else {
        response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(msg->data.result);
      }
      // Removing the handle invalidates msg, so its result has to be read before this. The erase
      // below then frees the handle, after the callback has been moved out.
      curl_multi_remove_handle(Multi(multi), t.easy);
      done.emplace_back(std::move(t.callback), std::move(response));
      transfers.erase(it);
    }
  }
  // Plain names, not structured bindings: clang 14 cannot capture those in a lambda.
  for (auto& entry : done)
    if (entry.first) Guarded("web request callback", [&entry] { entry.first(entry.second); });
}

}  // namespace engine
