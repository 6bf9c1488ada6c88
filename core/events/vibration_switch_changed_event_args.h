#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The vibration switch was written. Fired queued by GameDataSystem. */
class VibrationSwitchChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::VibrationSwitchChanged;
  int Id() const override { return EventId; }

  static VibrationSwitchChangedEventArgs* Create(bool enabledFlag) {
    auto* e = framework::ReferencePool::Acquire<VibrationSwitchChangedEventArgs>();
    e->enabledFlag = enabledFlag;
    return e;
  }
  void Clear() override {
    enabledFlag = false;
  }

  bool EnabledFlag() const { return enabledFlag; }

 private:
  bool enabledFlag = false;
};

}  // namespace game
