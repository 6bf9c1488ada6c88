#pragma once
// Plays the click sound (the common set's sound 0) whenever its button is clicked. Every button
// built from a template gets one (see RegisterMenuTypes); a template that names one as well
// still clicks once, since only the first player on an object sounds.
#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace game {

class ClickAudioPlayer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
  /** Gives the object a click player unless it has one. */
  static void AddTo(engine::GameObject& object);
};

}  // namespace game
