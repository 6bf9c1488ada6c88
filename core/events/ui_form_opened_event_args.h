#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace framework {
class UIFormLogic;
}  // namespace framework

namespace game {

/** A form finished opening. Fired queued by UIFormSystem. */
class UIFormOpenedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::UIFormOpened;
  int Id() const override { return EventId; }

  static UIFormOpenedEventArgs* Create(framework::UIFormLogic* formLogic, int formId) {
    auto* e = framework::ReferencePool::Acquire<UIFormOpenedEventArgs>();
    e->formLogic = formLogic;
    e->formId = formId;
    return e;
  }
  void Clear() override {
    formLogic = nullptr;
    formId = 0;
  }

  framework::UIFormLogic* FormLogic() const { return formLogic; }
  int FormId() const { return formId; }

 private:
  framework::UIFormLogic* formLogic = nullptr;
  int formId = 0;
};

}  // namespace game
