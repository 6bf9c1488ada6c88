/*
 * Switches an open form's root object; a closed form ignores it.
 */
#include "framework/ui/ui_form_logic.h"

namespace framework {

void UIFormLogic::SetVisible(bool value) {
  if (!available) return;
  visible = value;
  GetGameObject().SetActive(value);
}

}  // namespace framework
