#pragma once
// Asynchronous HTTP GETs and form POSTs for the game's small web calls. A request's callback always
// runs on the main thread inside a later Update(), never inside Get() or Post(), so callers can rely
// on one order. Only http:// and https:// addresses are fetched, HTTPS certificates are verified,
// every request has a time limit and an answer larger than the limit fails instead of growing.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebResponse {
  /** HTTP status, or 0 when no response arrived. */
  long status = 0;
  std::string body;
  /** Empty on a completed transfer (whatever its status); else why it failed. */
  std::string error;

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  virtual ~WebRequest() = default;
  /** The instance the game uses: the one set with SetInstance, else the platform's own, else a
   *  libcurl one made on first use (the browser has no libcurl, only its platform's fetch). */
  static WebRequest& Get();
  /** Replaces the instance (tests install a scripted one); null returns to the default. The
   *  caller keeps the object alive. */
  static void SetInstance(WebRequest* instance);
  /** The platform's own backend (the browser's fetch), or null; the caller keeps it alive and
   *  clears it before it goes. */
  static void SetPlatformRequest(WebRequest* request);

  /** Starts a GET and returns its id; the callback gets the response in a later Update(). */
  virtual int Get(const std::string& url, const WebHeaders& headers, Callback callback) = 0;
  /** Starts a POST of body as contentType and returns its id; the callback as for Get. */
  virtual int Post(const std::string& url, const WebHeaders& headers, std::string body, const std::string& contentType,
                   Callback callback) = 0;
  /** Drops a request; its callback never runs. */
  virtual void Cancel(int id) = 0;
  /** Advances transfers and runs the callbacks of finished ones. Called once per frame. */
  virtual void Update() = 0;
  virtual int PendingCount() const = 0;

  /** Seconds a transfer may take before it fails (connecting included). */
  float timeoutSeconds = 10;
  /** Bytes an answer's body may have; a larger one fails the transfer. */
  std::size_t maxResponseBytes = 64 * 1024;

  /** True for an address this layer fetches. */
  static bool IsFetchableUrl(const std::string& url);
  /** Runs Update() on the instance the game uses, if one was installed or has been made: a game
   *  that never makes a request never starts the web library. Called by the frame loop. */
  static void UpdateIfUsed();
  /** "a=1&b=x%20y": the fields in order, as application/x-www-form-urlencoded UTF-8. */
  static std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace engine
