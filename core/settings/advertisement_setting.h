#pragma once
// The ad mediation SDK's application keys and the pacing of interstitials. The keys are secrets:
// they format as "***" in any log.

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"
#include "framework/serialization/secret.h"

namespace game {

class AdvertisementSetting : public framework::Asset {
 public:
  float InterstitialAdCoolDownSeconds() const { return interstitialAdCoolDownSeconds; }
  const framework::Secret& IosAppKey() const { return iosAppKey; }
  const framework::Secret& AndroidApplKey() const { return androidApplKey; }
  /** The key of the platform the game runs on: the iPhone key on iOS, the other one everywhere else. */
  const framework::Secret& AppKey() const;

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  framework::Secret iosAppKey;
  framework::Secret androidApplKey;
  float interstitialAdCoolDownSeconds = 60.0f;
};

}  // namespace game
