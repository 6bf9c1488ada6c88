/*
 * Carries the garage's earning as two big integers, read back by their position in the template's
 * argument list.
 */
#pragma once
#include <gmpxx.h>
#include <utility>

#include "framework/event/pooled_event_args.h"
#include "garage/events/garage_event_id.h"

namespace game {

/** The garage's earning changed. Fired queued by EarningSystem. */
class EarningRateChangedEventArgs final
    : public framework::PooledEventArgs<EarningRateChangedEventArgs, GarageEventId::EarningRateChanged, mpz_class,
                                        mpz_class> {
 public:
  // Both fields are mpz_class, so the compiler would not notice the two indexes being swapped.
  const mpz_class& PerInterval() const { return Field<0>(); }
  const mpz_class& PerSecond() const { return Field<1>(); }
};

}  // namespace game
