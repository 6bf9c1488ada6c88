#pragma once
// Starts the attribution SDK from the launch scene with the developer key of the platform the game
// runs on, and receives the SDK's callbacks (which the game does not use).
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "services/report/attribution_sdk.h"

namespace game {

class AppsflyerInit final : public engine::Component, public IAttributionListener {
 public:
  /** The instance of the launch scene, or nullptr. */
  static AppsflyerInit* Current() { return current; }

  /** Initialises and starts the SDK; without a key for this platform it stays off, with a warning. */
  void InitAppsflyer();

  void OnConversionDataSuccess(const std::map<std::string, std::string>&) override {}
  void OnConversionDataFail(const std::string&) override {}
  void OnAppOpenAttribution(const std::map<std::string, std::string>&) override {}
  void OnAppOpenAttributionFailure(const std::string&) override {}

 protected:
  void Awake() override { current = this; }
  void OnDestroy() override;

 private:
  static inline AppsflyerInit* current = nullptr;
};

}  // namespace game
