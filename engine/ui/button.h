#pragma once
// A control that reports a click: a press and release on it, without dragging something else in
// between, while it is interactable.
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<>& OnClick() { return onClick; }
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  Signal<> onClick;
};

}  // namespace engine
