#pragma once
// Where the network probe calls: the base address of a service that answers "/country" with the
// caller's country code as plain text, and the base address of the game's cloud functions
// ("/hello", "/say_delay"). Either left empty switches its part of the probe off. Only https
// addresses are called, or plain http to this machine (tests, a local backend).
#include <string>

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class NetworkProbeSetting : public framework::Asset {
 public:
  static constexpr const char* AssetPath = "Setting/NetworkProbeSetting.asset";

  const std::string& CountryServiceUrl() const { return countryServiceUrl; }
  const std::string& CloudFunctionUrl() const { return cloudFunctionUrl; }
  /** Game seconds from the probe's start to its timed hello call. */
  float HelloDelaySeconds() const { return helloDelaySeconds; }

  void Read(framework::JsonFieldReader& reader);
  /** True for a base address the probe may call. */
  static bool IsAllowedBaseUrl(const std::string& url);

  void SetCountryServiceUrl(std::string url) { countryServiceUrl = std::move(url); }
  void SetCloudFunctionUrl(std::string url) { cloudFunctionUrl = std::move(url); }
  void SetHelloDelaySeconds(float seconds) { helloDelaySeconds = seconds; }

 private:
  std::string countryServiceUrl;
  std::string cloudFunctionUrl;
  float helloDelaySeconds = 20;
};

}  // namespace game
