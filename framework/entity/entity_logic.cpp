/*
 * Reads the id through the owning entity, and ignores visibility changes outside show and hide.
 */
#include "framework/entity/entity_logic.h"

#include "framework/entity/entity.h"

namespace framework {

int EntityLogic::Id() const { return entity ? entity->Id() : -1; }

void EntityLogic::SetVisible(bool value) {
  if (!available) return;
  visible = value;
  GetGameObject().SetActive(value);
}

}  // namespace framework
