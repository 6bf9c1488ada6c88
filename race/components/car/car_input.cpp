/*
 * Forwards the horizontal part of each steering drag to the car's CarLogicMove, from attach until
 * detach or destruction.
 */
#include "race/components/car/car_input.h"

#include "core/events/control_drag_event_args.h"
#include "core/events/game_events.h"
#include "race/components/car/car_logic_move.h"
#include "race/entities/car_entity.h"

namespace game {

void CarInput::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  GameEvents::Subscribe(ControlDragEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    const auto* drag = EventAs<ControlDragEventArgs>(e);
    CarEntity* car = OwnerLogic();
    if (!drag || !car) return;
    // The move component is looked up for every event and not kept, so it may be added or removed
    // at any time; a drag without it is dropped.
    if (auto* logic = car->Get<CarLogicMove>(EntityComponentID::CarLogicMove)) logic->SetSideInput(drag->Stick().x);
  });
}

CarInput::~CarInput() { GameEvents::Unsubscribe(ControlDragEventArgs::EventId, this); }

void CarInput::OnComponentDetach() {
  GameEvents::Unsubscribe(ControlDragEventArgs::EventId, this);
  TypedEntityComponentBase::OnComponentDetach();
}

}  // namespace game
