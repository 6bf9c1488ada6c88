#pragma once
// The network probe: once each time its scene object starts, it learns the player's country from
// an IP-to-country service and, some game seconds later, times one call to the game's cloud
// functions and reports that delay with the country and the device's language. Nothing else in
// the game reads what it learns, and without a network it ends quietly.
//
// An answer of any size or content stays bounded: the country is taken only as a code of two or
// three letters, every request has the web layer's time limit and body limit, and the delay is
// measured on real time, so slow motion cannot stretch it.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/task/task_scope.h"

namespace engine {
struct WebResponse;
}

namespace game {

class NetworkProbeSetting;

class CloudTestDelay final : public engine::Behaviour {
 public:
  static constexpr const char* UnknownCountry = "unknow";

  ~CloudTestDelay() override;

  /** Uses this setting instead of loading the shipped asset (tests). */
  void UseSetting(std::shared_ptr<NetworkProbeSetting> setting) { this->setting = std::move(setting); }
  /** Starts the timed hello call; run once by the probe's own delayed call. */
  void TestDelay();

  const std::string& Country() const { return country; }
  /** The delay of the last report sent, in whole milliseconds. */
  std::optional<int> ReportedDelayMilliseconds() const { return reportedDelay; }
  /** True once the delay chain has ended (report sent or failed, or nothing to call). */
  bool DelayChainEnded() const { return delayChainEnded; }
  bool CountryChainEnded() const { return countryChainEnded; }

  /** The country code in a lookup's answer: "\r\n" pairs removed, white space trimmed, and then
   *  two or three ASCII letters, or nothing. */
  static std::optional<std::string> CleanCountry(std::string_view body);

 protected:
  /** The first update starts the pass (the object's start). */
  void Update() override;
  void OnDestroy() override;

 private:
  framework::Task<void> RunPass();
  void LookUpCountry();
  void SendHello();
  void SendDelayReport();
  void CancelRequests();
  /** A request's failure as one bounded, printable line. */
  static std::string FailureText(const engine::WebResponse& response);

  std::shared_ptr<NetworkProbeSetting> setting;
  bool settingLoaded = false;  // loaded here, so unloaded here
  framework::TaskScope tasks;
  std::string country = UnknownCountry;
  std::chrono::steady_clock::time_point helloSentTime;
  std::chrono::steady_clock::time_point helloAnsweredTime;
  int countryRequest = 0;
  int helloRequest = 0;
  int reportRequest = 0;
  std::optional<int> reportedDelay;
  bool started = false;
  bool countryChainEnded = false;
  bool delayChainEnded = false;
};

}  // namespace game
