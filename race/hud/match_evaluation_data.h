#pragma once
// What the race hands the results form: whether to offer the advertisement's multiplied reward,
// and whom to tell what was paid (the amount, and true when it came through the advertisement).
#include <gmpxx.h>

#include <functional>

namespace game {

struct MatchEvaluationData {
  bool allowCollectByAd = true;
  std::function<void(const mpz_class& amount, bool byAd)> onCollected;
};

}  // namespace game
