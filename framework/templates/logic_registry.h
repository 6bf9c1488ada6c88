#pragma once
// Logic classes by the name a template gives in "logic". The game registers its classes
// explicitly at start-up; nothing registers itself from a static initialiser.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "framework/templates/template_logic.h"

namespace framework {

class LogicRegistry {
 public:
  using Factory = std::function<std::unique_ptr<TemplateLogic>()>;

  /** Registers T under name; registering the same class again is harmless, another class under
   *  a taken name is an error. */
  template <typename T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<TemplateLogic, T>, "a template logic derives from TemplateLogic");
    Add(std::move(name), typeid(T), [] { return std::unique_ptr<TemplateLogic>(std::make_unique<T>()); });
  }
  static bool Has(std::string_view name);
  /** A new instance of the named logic; std::invalid_argument when no class has that name. */
  static std::unique_ptr<TemplateLogic> Create(std::string_view name);
  static void Unregister(std::string_view name);

 private:
  static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace framework
