#pragma once
#include "core/events/game_event_id.h"
#include "engine/math/types.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The steering stick moved: the knob offset divided by the draggable distance, zero on release.
 *  Fired immediately so the steering sees it in the same frame. */
class ControlDragEventArgs final
    : public framework::PooledEventArgs<ControlDragEventArgs, GameEventId::ControlDrag, engine::Vector2> {
 public:
  engine::Vector2 Stick() const { return Field<0>(); }
};

}  // namespace game
