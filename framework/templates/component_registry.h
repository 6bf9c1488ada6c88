#pragma once
// Component classes by the type name templates use ("Image", "BoxCollider"), each with a reader
// for its JSON fields. The engine's classes are registered on first use; the game adds its own
// with Register<T>(name, reader) during start-up.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/game_object.h"
#include "framework/templates/template_binder.h"

namespace framework {

class ComponentRegistry {
 public:
  template <typename T>
  using Reader = std::function<void(T& component, TemplateBinder& fields)>;

  /** Registers T under name. Without a reader the component takes no fields. Registering the
   *  same class again replaces its reader; another class under a taken name is an error. */
  template <typename T>
  static void Register(std::string name, Reader<T> reader = {}) {
    static_assert(std::is_base_of_v<engine::Component, T>, "a template component derives from engine::Component");
    Add(std::move(name), typeid(T), [](engine::GameObject& object) -> engine::Component& {
          return object.AddComponent<T>();
        },
        [reader = std::move(reader)](engine::Component& component, TemplateBinder& fields) {
          if (reader) reader(static_cast<T&>(component), fields);
        });
  }
  /** Registers T whose own Bind(TemplateBinder&) reads its template fields. */
  template <typename T>
  static void RegisterBound(std::string name) {
    Register<T>(std::move(name), [](T& component, TemplateBinder& fields) { component.Bind(fields); });
  }
  static bool Has(std::string_view name);
  /** Adds a new component of the named type to object; std::invalid_argument for an unknown name. */
  static engine::Component& Create(std::string_view name, engine::GameObject& object);
  /** Applies fields to a component created under that name. */
  static void ReadFields(std::string_view name, engine::Component& component, TemplateBinder& fields);
  static void Unregister(std::string_view name);
  /** Whenever a component of the named type is created from a template, add also runs on its
   *  object (every template button gets its click sound this way). One companion per type name;
   *  an empty function removes it. */
  static void SetCompanion(std::string name, std::function<void(engine::GameObject&)> add);

 private:
  using Factory = std::function<engine::Component&(engine::GameObject&)>;
  using AnyReader = std::function<void(engine::Component&, TemplateBinder&)>;
  static void Add(std::string name, std::type_index type, Factory factory, AnyReader reader);
};

}  // namespace framework
