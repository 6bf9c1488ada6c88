#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

class CarEntity;

/** A car crossed the finish line; fired immediately, once per car, before the detector goes. */
class CarReachFinishLineEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarReachFinishLine;
  int Id() const override { return EventId; }

  static CarReachFinishLineEventArgs* Create(CarEntity* car) {
    auto* e = framework::ReferencePool::Acquire<CarReachFinishLineEventArgs>();
    e->car = car;
    return e;
  }
  void Clear() override {
    car = nullptr;
  }

  CarEntity* Car() const { return car; }

 private:
  CarEntity* car = nullptr;
};

}  // namespace game
