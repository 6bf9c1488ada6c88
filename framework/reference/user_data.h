#pragma once
// UserData travels with a framework request (open a form, show an entity, load an asset or a
// scene) and comes back unchanged in the request's success or failure event. It holds whatever
// the caller put in: game code passes a pooled request object as IReference*, or a shared_ptr.
// UserDataAs<T> recovers it only when it really is a T, so a handler can ignore other requests.
#include <any>
#include <memory>
#include <type_traits>

#include "framework/reference/reference.h"

namespace framework {

using UserData = std::any;

/** The T behind userData when it holds a T*, an IReference* to a T, or a shared_ptr<T>; else null. */
template <typename T>
T* UserDataAs(const UserData& userData) {
  if (auto* p = std::any_cast<T*>(&userData)) return *p;
  if constexpr (std::is_base_of_v<IReference, T>) {
    if (auto* r = std::any_cast<IReference*>(&userData)) return dynamic_cast<T*>(*r);
  }
  if (auto* s = std::any_cast<std::shared_ptr<T>>(&userData)) return s->get();
  return nullptr;
}

}  // namespace framework
