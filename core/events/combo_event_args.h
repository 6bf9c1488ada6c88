/*
 * Carries one combo step as a pooled event: Create writes both values, handlers read them, and
 * Clear restores the defaults.
 */
#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A break counted towards the combo. Fired queued by CarCollideSystem. */
class ComboEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::Combo;
  int Id() const override { return EventId; }

  // Acquire takes no values, so both fields are set afterwards; Create(3, true) yields a count of
  // 3 and a true flag, which Clear turns back into 0 and false.
  static ComboEventArgs* Create(int comboCount, bool completeDestroy) {
    auto* e = framework::ReferencePool::Acquire<ComboEventArgs>();
    e->comboCount = comboCount;
    e->completeDestroy = completeDestroy;
    return e;
  }
  void Clear() override {
    comboCount = 0;
    completeDestroy = false;
  }

  int ComboCount() const { return comboCount; }
  bool CompleteDestroy() const { return completeDestroy; }

 private:
  int comboCount = 0;
  bool completeDestroy = false;
};

}  // namespace game
