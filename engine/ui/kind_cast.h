#pragma once
// A dynamic_cast down a class tree, remembered per concrete class. The UI's walks over the
// hierarchy (the draw list, a pointer's raycast, the canvas groups and masks above a graphic) ask
// "is this a T?" of every component and transform they pass, nearly always to hear no, and a
// failed dynamic_cast is among the slowest questions C++ can ask. The answer depends on the
// concrete class alone, so it is asked once per class (and thread) and remembered.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <typename T, typename From>
std::conditional_t<std::is_const_v<From>, const T*, T*> KindCast(From* p) {
  using Result = std::conditional_t<std::is_const_v<From>, const T*, T*>;
  static_assert(std::is_base_of_v<std::remove_const_t<From>, T>, "a cast down from a base class");
  if (!p) return nullptr;
  // A small direct-mapped table of classes seen: a class pushed out by another that shares its
  // slot is simply asked again. Plain arrays, so nothing is allocated.
  constexpr std::size_t Slots = 128;
  thread_local const std::type_info* seen[Slots] = {};
  thread_local bool derives[Slots] = {};
  const std::type_info* type = &typeid(*p);
  const auto bits = reinterpret_cast<std::uintptr_t>(type);
  const std::size_t slot = ((bits >> 4) ^ (bits >> 11)) % Slots;
  if (seen[slot] != type) {
    derives[slot] = dynamic_cast<Result>(p) != nullptr;
    seen[slot] = type;
  }
  // A yes for the class is a yes for the object: the plain cast down is then exact.
  return derives[slot] ? static_cast<Result>(p) : nullptr;
}

/** The first component of object that is a T (GameObject::GetComponent's answer). */
template <typename T, typename Object>
T* FirstComponentOf(const Object& object) {
  for (const auto& c : object.Components())
    if (T* t = KindCast<T>(c.get())) return t;
  return nullptr;
}

}  // namespace engine
