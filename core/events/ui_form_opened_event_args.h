#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace framework {
class UIFormLogic;
}  // namespace framework

namespace game {

/** A form finished opening. Fired queued by UIFormSystem. */
class UIFormOpenedEventArgs final
    : public framework::PooledEventArgs<UIFormOpenedEventArgs, GameEventId::UIFormOpened, framework::UIFormLogic*,
                                        int> {
 public:
  framework::UIFormLogic* FormLogic() const { return Field<0>(); }
  int FormId() const { return Field<1>(); }
};

}  // namespace game
