#pragma once
#include "core/events/game_event_id.h"
#include "engine/math/types.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The steering stick moved: the knob offset divided by the draggable distance, zero on release.
 *  Fired immediately so the steering sees it in the same frame. */
class ControlDragEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::ControlDrag;
  int Id() const override { return EventId; }

  static ControlDragEventArgs* Create(engine::Vector2 stick) {
    auto* e = framework::ReferencePool::Acquire<ControlDragEventArgs>();
    e->stick = stick;
    return e;
  }
  void Clear() override {
    stick = engine::Vector2(0);
  }

  engine::Vector2 Stick() const { return stick; }

 private:
  engine::Vector2 stick = engine::Vector2(0);
};

}  // namespace game
