#pragma once
// Plays the click sound whenever its button is clicked. The sound itself comes from whoever owns
// the sound sets: it installs the player with SetClickSound; until then a click is silent.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace game {

class ClickAudioPlayer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  /** What a click plays (the common sound set's click); empty for silence. */
  static void SetClickSound(std::function<void()> play) { clickSound = std::move(play); }
  static bool HasClickSound() { return static_cast<bool>(clickSound); }

  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  static inline std::function<void()> clickSound;
};

}  // namespace game
