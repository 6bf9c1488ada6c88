#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The coin total changed. Fired queued by GameDataSystem. */
class CoinChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CoinChanged;
  int Id() const override { return EventId; }

  static CoinChangedEventArgs* Create(mpz_class coins) {
    auto* e = framework::ReferencePool::Acquire<CoinChangedEventArgs>();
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
