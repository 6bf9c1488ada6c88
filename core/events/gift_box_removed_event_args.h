#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A slot's gift box mark was removed. Fired immediately by GameDataSystem. */
class GiftBoxRemovedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::GiftBoxRemoved;
  int Id() const override { return EventId; }

  static GiftBoxRemovedEventArgs* Create(int slot) {
    auto* e = framework::ReferencePool::Acquire<GiftBoxRemovedEventArgs>();
    e->slot = slot;
    return e;
  }
  void Clear() override {
    slot = 0;
  }

  int Slot() const { return slot; }

 private:
  int slot = 0;
};

}  // namespace game
