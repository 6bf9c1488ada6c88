#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  // A disabled button still swallows the click, so nothing behind it reacts either.
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
