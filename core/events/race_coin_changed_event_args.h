#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** Coins won in the race so far; at most once per frame. Fired queued by RaceRewardSystem. */
class RaceCoinChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::RaceCoinChanged;
  int Id() const override { return EventId; }

  static RaceCoinChangedEventArgs* Create(mpz_class coins) {
    auto* e = framework::ReferencePool::Acquire<RaceCoinChangedEventArgs>();
    e->coins = std::move(coins);
    return e;
  }
  void Clear() override {
    coins = 0;
  }

  const mpz_class& Coins() const { return coins; }

 private:
  mpz_class coins;
};

}  // namespace game
