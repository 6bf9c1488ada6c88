/*
 * Carries the earning as two arbitrary-precision numbers in a pooled event, so large amounts reach
 * the handlers without overflow or rounding.
 */
#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The garage's earning changed. Fired queued by EarningSystem. */
class EarningRateChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::EarningRateChanged;
  int Id() const override { return EventId; }

  // Taken by value and moved into the event, so a caller passing a temporary avoids copying the
  // big numbers.
  static EarningRateChangedEventArgs* Create(mpz_class perInterval, mpz_class perSecond) {
    auto* e = framework::ReferencePool::Acquire<EarningRateChangedEventArgs>();
    e->perInterval = std::move(perInterval);
    e->perSecond = std::move(perSecond);
    return e;
  }
  void Clear() override {
    perInterval = 0;
    perSecond = 0;
  }

  // Refers into the pooled event, and Clear sets it to 0; a handler that needs the amount later
  // must copy it.
  const mpz_class& PerInterval() const { return perInterval; }
  const mpz_class& PerSecond() const { return perSecond; }

 private:
  mpz_class perInterval;
  mpz_class perSecond;
};

}  // namespace game
