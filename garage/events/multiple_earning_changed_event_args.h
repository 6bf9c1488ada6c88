#pragma once
#include <gmpxx.h>
#include <utility>

#include "framework/event/pooled_event_args.h"
#include "garage/events/garage_event_id.h"

namespace game {

/** Multiplied earning started or ended. Fired queued by EarningSystem. */
class MultipleEarningChangedEventArgs final
    : public framework::PooledEventArgs<MultipleEarningChangedEventArgs, GarageEventId::MultipleEarningChanged, bool,
                                        mpz_class> {
 public:
  bool Active() const { return Field<0>(); }
  const mpz_class& PerInterval() const { return Field<1>(); }
};

}  // namespace game
