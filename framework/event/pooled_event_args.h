#pragma once
// The common shape of an event argument: a fixed id, the values it carries, Create to borrow one
// from the ReferencePool with its values, and Clear to drop them when it goes back. An event names
// its values with accessors over Field<I>():
//
//   class CarMergedEventArgs final : public PooledEventArgs<CarMergedEventArgs, GameEventId::CarMerged, int, int> {
//    public:
//     int Level() const { return Field<0>(); }
//     int Slot() const { return Field<1>(); }
//   };
//   GameEvents::Fire(this, CarMergedEventArgs::Create(level, slot));
#include <cstddef>
#include <tuple>
#include <utility>

#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace framework {

/** Base is GameEventArgs or a family of events derived from it. */
template <typename Derived, int IdValue, typename Base, typename... Values>
class PooledEventArgsOf : public Base {
 public:
  static constexpr int EventId = IdValue;
  int Id() const override { return EventId; }

  static Derived* Create(Values... values) {
    Derived* e = ReferencePool::Acquire<Derived>();
    static_cast<PooledEventArgsOf*>(e)->values = std::tuple<Values...>(std::move(values)...);
    return e;
  }
  void Clear() override { values = std::tuple<Values...>(); }

 protected:
  template <std::size_t I>
  const auto& Field() const {
    return std::get<I>(values);
  }

 private:
  std::tuple<Values...> values;
};

template <typename Derived, int IdValue, typename... Values>
using PooledEventArgs = PooledEventArgsOf<Derived, IdValue, GameEventArgs, Values...>;

}  // namespace framework
