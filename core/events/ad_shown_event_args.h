#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** An interstitial advertisement was shown. Fired queued by AdSystem. */
class AdShownEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::AdShown;
  int Id() const override { return EventId; }

  static AdShownEventArgs* Create(int adCount) {
    auto* e = framework::ReferencePool::Acquire<AdShownEventArgs>();
    e->adCount = adCount;
    return e;
  }
  void Clear() override {
    adCount = 0;
  }

  int AdCount() const { return adCount; }

 private:
  int adCount = 0;
};

}  // namespace game
