#include "app/bot/ad_share.h"

#include <algorithm>

namespace app {

AdShare::AdShare(int percent) : percent(std::clamp(percent, 0, 100)) {}

bool AdShare::Watch(long long key, bool fallback) {
  if (!percent) return fallback;
  if (auto known = decided.find(key); known != decided.end()) return known->second;
  ++offers;
  // Watch while the watched count is behind the share of the offers so far.
  const bool watch = static_cast<long long>(watched) * 100 < static_cast<long long>(*percent) * offers;
  if (watch) ++watched;
  decided.emplace(key, watch);
  return watch;
}

}  // namespace app
