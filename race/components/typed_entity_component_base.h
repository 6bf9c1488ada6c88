#pragma once
// A component that only serves one kind of entity logic and reaches it as that type.
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/reference/type_name.h"
#include "race/components/component_host_entity.h"
#include "race/components/entity_component_base.h"

namespace game {

template <typename TOwner>
class TypedEntityComponentBase : public EntityComponentBase {
 public:
  /** The owner as its own type; nothing without owner. std::logic_error when the owner is of
   *  another type (these components are only added to entities of their type). */
  TOwner* OwnerLogic() {
    if (!OwnerEntity()) return nullptr;
    if (!cached) {
      cached = dynamic_cast<TOwner*>(OwnerEntity());
      if (!cached)
        throw std::logic_error(framework::TypeName(typeid(*this)) + " is on an entity that is not a " +
                               framework::TypeName(typeid(TOwner)));
    }
    return cached;
  }
  void OnComponentDetach() override {
    EntityComponentBase::OnComponentDetach();
    cached = nullptr;
  }

 protected:
  void OnOwnerChanged() override { cached = nullptr; }

 private:
  TOwner* cached = nullptr;
};

}  // namespace game
