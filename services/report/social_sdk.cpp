/*
 * Counts named app events once initialised and refuses them before; the parameters are not kept.
 */
#include "services/report/social_sdk.h"

namespace game {

SocialSdk& SocialSdk::Instance() {
  static SocialSdk instance;
  return instance;
}

bool SocialSdk::LogAppEvent(std::string_view name, const std::map<std::string, Value>&) {
  if (!initialized || name.empty()) return false;
  ++eventsLogged;
  return true;
}

}  // namespace game
