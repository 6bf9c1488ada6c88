#pragma once
// Keys of the attribution SDK. The developer keys are secrets: they format as "***" in any log.
#include <string>

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"
#include "framework/serialization/secret.h"

namespace game {

class ReportSetting : public framework::Asset {
 public:
  const framework::Secret& AppsFlyerDevKeyIOS() const { return appsFlyerDevKeyIOS; }
  const framework::Secret& AppsFlyerDevKeyAndroid() const { return appsFlyerDevKeyAndroid; }
  const std::string& AppsFlyerIosAppId() const { return appsFlyerIosAppId; }
  /** The developer key of the platform the game runs on: the iPhone's on an iPhone, else Android's. */
  const framework::Secret& AppsFlyerDevKey() const;

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  framework::Secret appsFlyerDevKeyIOS;
  framework::Secret appsFlyerDevKeyAndroid;
  std::string appsFlyerIosAppId;
};

}  // namespace game
