/*
 * Holds one shared SDK state that moves from empty to keyed to started, and counts events only in
 * the last.
 */
#include "services/report/attribution_sdk.h"

namespace game {

AttributionSdk& AttributionSdk::Instance() {
  static AttributionSdk instance;
  return instance;
}

void AttributionSdk::InitSdk(const framework::Secret& key, IAttributionListener* receiver) {
  devKey = key;
  listener = receiver;
}

void AttributionSdk::StartSdk() {
  if (started || devKey.Empty()) return;
  // Set before the callback, so an event sent from inside it already counts.
  started = true;
  if (listener) listener->OnConversionDataFail("no install to attribute on this device");
}

bool AttributionSdk::SendEvent(std::string_view name, const std::map<std::string, std::string>&) {
  if (!started || name.empty()) return false;
  ++eventsSent;
  return true;
}

// Assigning a fresh object also clears the app id and allows another start.
void AttributionSdk::Reset() { *this = AttributionSdk(); }

}  // namespace game
