/*
 * Looks for a form in the group by scanning serial ids.
 */
#include "framework/ui/ui_group.h"

namespace framework {

bool UIGroup::HasUIForm(int serialId) const {
  for (const UIForm* form : forms)
    if (form->SerialId() == serialId) return true;
  return false;
}

}  // namespace framework
