#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A form was closed through UIFormSystem. Fired queued. */
class UIFormClosedEventArgs final
    : public framework::PooledEventArgs<UIFormClosedEventArgs, GameEventId::UIFormClosed, int> {
 public:
  int FormId() const { return Field<0>(); }
};

}  // namespace game
