/*
 * Runs web requests through the browser's fetch and hands their answers out from Update. Start
 * files a Transfer under a new id and gives the fetch a heap-allocated Context that points back to
 * the owner. When the fetch ends, Done builds the response, stores it through Finished, then frees
 * the Context and closes the fetch. Update later takes finished transfers out of the map and runs
 * their callbacks. Cancel and the destructor clear the Context's owner, so a late answer is
 * dropped.
 */
#include "platform/web/web_fetch_request.h"

#include <emscripten/fetch.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace platform {
using engine::WebHeaders;
using engine::WebResponse;
using engine::Log;
using engine::Guarded;

namespace {
struct Context {
  WebFetchRequest* owner;
  int id;
  std::size_t maxResponseBytes;
};

void Done(emscripten_fetch_t* fetch, bool transferred) {
  auto* context = static_cast<Context*>(fetch->userData);
  WebResponse response;
  response.status = fetch->status;
  // The answer is already in memory here; the limit keeps an oversized one from being copied into
  // the response, which then reports status 0 and an error.
  if (transferred && fetch->status != 0 && static_cast<std::size_t>(fetch->numBytes) > context->maxResponseBytes) {
    response.status = 0;
    response.error = "the answer is larger than a web request may take";
  } else if (transferred && fetch->status != 0) {
    response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  } else {
    response.status = 0;
    response.error = fetch->statusText[0] ? fetch->statusText : "the browser could not fetch it";
  }
  if (context->owner) context->owner->Finished(context->id, std::move(response));
  delete context;
  emscripten_fetch_close(fetch);
}

void OnSuccess(emscripten_fetch_t* fetch) { Done(fetch, true); }
// A 404 lands here with its status set, so it counts as transferred and keeps its status and body.
// Only status 0 becomes an error text.
void OnError(emscripten_fetch_t* fetch) { Done(fetch, fetch->status != 0); }
}  // namespace

WebFetchRequest::~WebFetchRequest() {
  for (auto& [id, t] : transfers)
    if (t.fetch && !t.done) static_cast<Context*>(static_cast<emscripten_fetch_t*>(t.fetch)->userData)->owner = nullptr;
}

int WebFetchRequest::Get(const std::string& url, const WebHeaders& headers, Callback callback) {
  return Start("GET", url, headers, {}, std::move(callback));
}

int WebFetchRequest::Post(const std::string& url, const WebHeaders& headers, std::string body,
                          const std::string& contentType, Callback callback) {
  WebHeaders all = headers;
  all.emplace_back("Content-Type", contentType);
  return Start("POST", url, std::move(all), std::move(body), std::move(callback));
}

int WebFetchRequest::Start(const char* method, const std::string& url, WebHeaders headers, std::string body,
                           Callback callback) {
  const int id = nextId++;
  Transfer& t = transfers[id];
  t.callback = std::move(callback);
  t.body = std::move(body);
  if (!IsFetchableUrl(url)) {
    Log::Warning("web request refused {0}: only http and https addresses are fetched", url);
    // A refused address still gets an id, and its callback hears of the error in the next Update,
    // not inside this call.
    t.done = true;
    t.response.error = "only http and https addresses are fetched";
    return id;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, method);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds * 1000);
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  // The header list lives until emscripten_fetch returns, which copies it.
  std::vector<const char*> names;
  // Names and values alternate in one flat list ended by a null: a single Accept header gives
  // name, value, null.
  for (const auto& [name, value] : headers) {
    names.push_back(name.c_str());
    names.push_back(value.c_str());
  }
  names.push_back(nullptr);
  attr.requestHeaders = headers.empty() ? nullptr : names.data();
  if (!t.body.empty()) {
    attr.requestData = t.body.data();
    attr.requestDataSize = t.body.size();
  }
  attr.userData = new Context{this, id, maxResponseBytes};
  t.fetch = emscripten_fetch(&attr, url.c_str());
  return id;
}

void WebFetchRequest::Finished(int id, WebResponse response) {
  auto it = transfers.find(id);
  if (it == transfers.end()) return;
  it->second.done = true;
  // Done frees the Context and closes the fetch right after this, so the pointer must go now or
  // Cancel could follow it.
  it->second.fetch = nullptr;
  it->second.response = std::move(response);
}

void WebFetchRequest::Cancel(int id) {
  auto it = transfers.find(id);
  if (it == transfers.end()) return;
  if (it->second.fetch && !it->second.done) {
    // The fetch's callbacks still run once; they find no owner and only clean up.
    static_cast<Context*>(static_cast<emscripten_fetch_t*>(it->second.fetch)->userData)->owner = nullptr;
  }
  transfers.erase(it);
}

void WebFetchRequest::Update() {
  // Collect first, call afterwards: a callback may start or cancel requests.
  std::vector<std::pair<Callback, WebResponse>> done;
  for (auto it = transfers.begin(); it != transfers.end();) {
    if (!it->second.done) {
      ++it;
      continue;
    }
    done.emplace_back(std::move(it->second.callback), std::move(it->second.response));
    it = transfers.erase(it);
  }
  // These entries have left the map, so a request started by a callback waits for a later Update.
  for (auto& entry : done)
    if (entry.first) Guarded("web request callback", [&entry] { entry.first(entry.second); });
}

}  // namespace platform
