/*
 * Gives static access to the current background and keeps its first colour for restoring.
 */
#include "core/ui/background_color.h"

#include "engine/ui/image.h"
#include "engine/scene/game_object.h"

namespace game {

void BackGroundColor::Awake() {
  image = GetGameObject().GetComponent<engine::Image>();
  if (image) originalColor = image->GetColor();
  instance = this;
}

void BackGroundColor::OnDestroy() {
  // An older instance destroyed late leaves a newer one registered.
  if (instance == this) instance = nullptr;
}

void BackGroundColor::SetColor(engine::Color color) {
  if (instance && instance->image) instance->image->SetColor(color);
}

void BackGroundColor::ResetColor() {
  if (instance && instance->image) instance->image->SetColor(instance->originalColor);
}

}  // namespace game
