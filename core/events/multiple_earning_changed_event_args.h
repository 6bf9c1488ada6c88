/*
 * Carries an on/off state together with the earning per interval in one pooled event, so a handler
 * gets both from the same moment.
 */
#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** Multiplied earning started or ended. Fired queued by EarningSystem. */
class MultipleEarningChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::MultipleEarningChanged;
  int Id() const override { return EventId; }

  // The amount is moved in, while the flag is simply copied; both are written on each call, so
  // nothing depends on the object's earlier use.
  static MultipleEarningChangedEventArgs* Create(bool active, mpz_class perInterval) {
    auto* e = framework::ReferencePool::Acquire<MultipleEarningChangedEventArgs>();
    e->active = active;
    e->perInterval = std::move(perInterval);
    return e;
  }
  void Clear() override {
    active = false;
    perInterval = 0;
  }

  bool Active() const { return active; }
  // Valid only while the event holds its value; copy it to keep it past the handler.
  const mpz_class& PerInterval() const { return perInterval; }

 private:
  bool active = false;
  mpz_class perInterval;
};

}  // namespace game
