#pragma once
// A dynamic_cast down a class tree, remembered per concrete class. The UI's walks over the
// hierarchy (the draw list, a pointer's raycast, the canvas groups and masks above a graphic) ask
// "is this a T?" of every component and transform they pass, nearly always to hear no, and a
// failed dynamic_cast is among the slowest questions C++ can ask. The answer depends on the
// concrete class alone, so it is asked once per class and thread.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <typename T, typename From>
std::conditional_t<std::is_const_v<From>, const T*, T*> KindCast(From* p) {
  using Result = std::conditional_t<std::is_const_v<From>, const T*, T*>;
  static_assert(std::is_base_of_v<std::remove_const_t<From>, T>, "a cast down from a base class");
  if (!p) return nullptr;
  thread_local std::unordered_map<const std::type_info*, bool> derives;
  const std::type_info* type = &typeid(*p);
  auto it = derives.find(type);
  if (it == derives.end()) it = derives.emplace(type, dynamic_cast<Result>(p) != nullptr).first;
  // A yes for the class is a yes for the object: the plain cast down is then exact.
  return it->second ? static_cast<Result>(p) : nullptr;
}

/** The first component of object that is a T (GameObject::GetComponent's answer). */
template <typename T, typename Object>
T* FirstComponentOf(const Object& object) {
  for (const auto& c : object.Components())
    if (T* t = KindCast<T>(c.get())) return t;
  return nullptr;
}

}  // namespace engine
