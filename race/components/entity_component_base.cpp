/*
 * Lets a component leave its entity by passing its own id to the host's RemoveComponent.
 */
#include "race/components/entity_component_base.h"

#include <stdexcept>

#include "race/components/component_host_entity.h"

namespace game {

void EntityComponentBase::RemoveSelf() {
  if (!ownerEntity) throw std::logic_error("RemoveSelf: the component has no owner");
  ownerEntity->RemoveComponent(ID());
}

}  // namespace game
