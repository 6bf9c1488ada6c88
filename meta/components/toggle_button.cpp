/*
 * Shows an on or off state on a button through a sprite or colour and an optional text. Clicks do
 * not switch it here: the owner listens to OnClick and calls Toggle.
 */
#include "meta/components/toggle_button.h"

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"

namespace game {

void ToggleButton::Bind(framework::TemplateBinder& b) {
  b.Required("button", button);
  b.Field("activeSprite", activeSprite);
  b.Field("deActiveSprite", deActiveSprite);
  b.Field("activeColor", activeColor);
  b.Field("deActiveColor", deActiveColor);
  b.Field("stateText", stateText);
  b.Field("activeText", activeText);
  b.Field("deActiveText", deActiveText);
}

engine::Signal<>& ToggleButton::OnClick() {
  // Throws rather than returning, since there is no signal to refer to without a button.
  if (!button) throw std::logic_error("ToggleButton on '" + GetGameObject().Name() + "' has no button");
  return button->OnClick();
}

engine::Image* ToggleButton::ButtonImage() const {
  if (!button) return nullptr;
  // The button's target graphic comes first; an image on the button's own object is the fallback.
  if (auto* image = dynamic_cast<engine::Image*>(button->TargetGraphic())) return image;
  return button->GetGameObject().GetComponent<engine::Image>();
}

void ToggleButton::Toggle(bool value) {
  on = value;
  if (engine::Image* image = ButtonImage()) {
    const auto& sprite = on ? activeSprite : deActiveSprite;
    // A state without a sprite is shown by tint instead. Setting a sprite leaves the colour as it
    // was.
    if (sprite) {
      image->SetSprite(sprite);
    } else {
      image->SetColor(on ? activeColor : deActiveColor);
    }
  }
  if (stateText) stateText->SetText(on ? activeText : deActiveText);
}

}  // namespace game
