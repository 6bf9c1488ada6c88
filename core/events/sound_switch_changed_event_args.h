#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The sound switch was written. Fired queued by GameDataSystem. */
class SoundSwitchChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::SoundSwitchChanged;
  int Id() const override { return EventId; }

  static SoundSwitchChangedEventArgs* Create(bool enabledFlag) {
    auto* e = framework::ReferencePool::Acquire<SoundSwitchChangedEventArgs>();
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
