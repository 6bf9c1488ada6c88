#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A form was closed through UIFormSystem. Fired queued. */
class UIFormClosedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::UIFormClosed;
  int Id() const override { return EventId; }

  static UIFormClosedEventArgs* Create(int formId) {
    auto* e = framework::ReferencePool::Acquire<UIFormClosedEventArgs>();
    e->formId = formId;
    return e;
  }
  void Clear() override {
    formId = 0;
  }

  int FormId() const { return formId; }

 private:
  int formId = 0;
};

}  // namespace game
