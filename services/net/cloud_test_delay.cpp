/*
 * Runs one pass per object: the first Update spawns RunPass, which gets the setting, starts the
 * country lookup and, after a wait, the timed hello. From there web callbacks carry the work on:
 * an answered hello sends the delay report. The two chains meet only in the country field, so the
 * report carries whatever is known when it is sent, which is still UnknownCountry if the lookup is
 * slow or failed. A request id other than zero marks a call in flight; the callbacks hold a bare
 * this, so those calls are cancelled before the object goes.
 */
#include "services/net/cloud_test_delay.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/assets/asset_utility.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "framework/task/task_waits.h"
#include "services/net/network_probe_setting.h"

namespace game {
namespace {
constexpr std::size_t MaxCountryAnswerBytes = 64;
constexpr std::size_t MaxFailureTextLength = 160;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/** The base address without a trailing slash, then the path. */
std::string Join(const std::string& base, std::string_view path) {
  // The path brings its own slash: "base//" with "/country" gives "base/country".
  std::string url = base;
  while (!url.empty() && url.back() == '/') url.pop_back();
  url += path;
  return url;
}

/** Whether a base address may be called; a set but refused one is said once. */
bool Usable(const std::string& url, const char* field) {
  // An empty address means the call is not configured, so it is skipped without a warning.
  if (url.empty()) return false;
  if (NetworkProbeSetting::IsAllowedBaseUrl(url)) return true;
  engine::Log::Warning("network probe: {0} must be an https address (or http to this machine); that call stays off", field);
  return false;
}
}  // namespace

CloudTestDelay::~CloudTestDelay() { CancelRequests(); }

std::optional<std::string> CloudTestDelay::CleanCountry(std::string_view body) {
  // Counts the raw bytes before any trimming, so even a valid code padded past 64 bytes is
  // refused.
  if (body.size() > MaxCountryAnswerBytes) return std::nullopt;
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // Only the pair is dropped, even between letters: "U\r\nS" becomes "US". A lone '\r' or '\n'
    // stays, and inside the code it fails the letter check below.
    if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') {
      ++i;
      continue;
    }
    text.push_back(body[i]);
  }
  const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
  // The base of the reverse search is one past the last character that is not a space. For text
  // that is all white space, first is the end and last the beginning, so the next check must come
  // before the string is built from them.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
  if (first >= last) return std::nullopt;
  std::string code(first, last);
  if (code.size() < 2 || code.size() > 3 || !std::all_of(code.begin(), code.end(), IsLetter)) return std::nullopt;
  return code;
}

std::string CloudTestDelay::FailureText(const engine::WebResponse& response) {
  std::string text = response.error.empty() ? fmt::format("HTTP {0}", response.status) : response.error;
  if (text.size() > MaxFailureTextLength) text.resize(MaxFailureTextLength);
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
  // blanked as control characters.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

void CloudTestDelay::Update() {
  if (started) return;
  started = true;
  tasks.Spawn(RunPass());
}

void CloudTestDelay::OnDestroy() {
  // The pending steps stop with the object: the timed hello never runs.
  tasks.CancelAll();
  // Comes after the tasks are cancelled, so the waiting pass cannot start a new hello behind it.
  CancelRequests();
  if (settingLoaded) AssetUtility::UnloadAsset(setting);
  settingLoaded = false;
}

void CloudTestDelay::CancelRequests() {
  // Works through pointers so that each id is zeroed in the object itself; a second call, as from
  // the destructor after OnDestroy, then finds nothing to cancel.
  for (int* id : {&countryRequest, &helloRequest, &reportRequest}) {
    if (*id) engine::WebRequest::Get().Cancel(*id);
    *id = 0;
  }
}

framework::Task<void> CloudTestDelay::RunPass() {
  if (!setting) {
    setting = co_await AssetUtility::LoadAssetAsync<NetworkProbeSetting>(NetworkProbeSetting::AssetPath);
    settingLoaded = setting != nullptr;
  }
  if (!setting) {
    // Both chains count as ended, so a caller watching the flags does not wait for requests that
    // will not be made.
    countryChainEnded = delayChainEnded = true;
    co_return;
  }
  // The two chains run independently from here on.
  if (Usable(setting->CountryServiceUrl(), "countryServiceUrl")) LookUpCountry();
  else countryChainEnded = true;
  // Ends the delay chain only; a country lookup started above goes on by itself.
  if (!Usable(setting->CloudFunctionUrl(), "cloudFunctionUrl")) {
    delayChainEnded = true;
    co_return;
  }
  // Game seconds: the wait follows the game's time scale, as the rest of the start does.
  co_await framework::WaitSeconds(setting->HelloDelaySeconds());
  TestDelay();
}

void CloudTestDelay::LookUpCountry() {
  countryRequest = engine::WebRequest::Get().Get(Join(setting->CountryServiceUrl(), "/country"), {},
                                                 [this](const engine::WebResponse& response) {
                                                   // Cleared first, so a later CancelRequests does not
                                                   // name a finished request.
                                                   countryRequest = 0;
                                                   countryChainEnded = true;
                                                   // A failed or unusable lookup is silent; "unknow" stays.
                                                   if (!response.Ok()) return;
                                                   std::optional<std::string> code = CleanCountry(response.body);
                                                   if (!code) return;
                                                   country = *code;
                                                   engine::Log::Info("get country: {0}", country);
                                                 });
}

void CloudTestDelay::TestDelay() {
  // A second call while a hello or report is running would overwrite the start time and the id of
  // the request in flight.
  if (!setting || setting->CloudFunctionUrl().empty() || helloRequest || reportRequest) return;
  helloSentTime = std::chrono::steady_clock::now();
  SendHello();
}

void CloudTestDelay::SendHello() {
  helloRequest = engine::WebRequest::Get().Get(Join(setting->CloudFunctionUrl(), "/hello"), {},
                                               [this](const engine::WebResponse& response) {
                                                 helloRequest = 0;
                                                 if (!response.Ok()) {
                                                   engine::Log::Info("network probe: hello failed: {0}", FailureText(response));
                                                   // No report follows a failed hello, so the chain
                                                   // ends here and reportedDelay keeps its earlier
                                                   // value.
                                                   delayChainEnded = true;
                                                   return;
                                                 }
                                                 helloAnsweredTime = std::chrono::steady_clock::now();
                                                 SendDelayReport();
                                               });
}

void CloudTestDelay::SendDelayReport() {
  // Whole milliseconds, truncated: a fraction of one is dropped, never carried up.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(helloAnsweredTime - helloSentTime).count();
  // The upper bound fits a 32-bit int, so the cast cannot overflow: 3,000,000,000 ms is reported
  // as 1,000,000,000.
  const int delay = static_cast<int>(std::clamp<long long>(elapsed, 0, 1'000'000'000));
  const std::string delayText = std::to_string(delay);
  const std::string language(engine::Application::LanguageName(engine::Application::GetSystemLanguage()));
  const std::string form = engine::WebRequest::FormUrlEncode({{"delay", delayText}, {"country", country}, {"language", language}});
  engine::Log::Info("Say Delay :{0}    country :{1}    language :{2}", delayText, country, language);
  // Set when the report is sent, so the delay stays readable even if the post fails.
  reportedDelay = delay;
  reportRequest = engine::WebRequest::Get().Post(Join(setting->CloudFunctionUrl(), "/say_delay"), {}, form,
                                                 "application/x-www-form-urlencoded; charset=utf-8",
                                                 [this](const engine::WebResponse& response) {
                                                   reportRequest = 0;
                                                   delayChainEnded = true;
                                                   if (!response.Ok())
                                                     engine::Log::Info("network probe: delay report failed: {0}",
                                                                       FailureText(response));
                                                 });
}

}  // namespace game
