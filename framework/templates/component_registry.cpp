/*
 * Maps the type names used in templates to component classes through two function-local tables:
 * one holds the class, factory and field reader, the other an optional extra step per name. The
 * first touch of the type table also registers the engine's own classes. Creation finds the name,
 * runs the factory and then the companion; fields are applied by a separate ReadFields call under
 * the same name.
 */
#include "framework/templates/component_registry.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

#include "framework/templates/engine_component_readers.h"

namespace framework {
namespace {
struct Entry {
  std::type_index type;
  std::function<engine::Component&(engine::GameObject&)> factory;
  std::function<void(engine::Component&, TemplateBinder&)> reader;
};
using TableType = std::map<std::string, Entry, std::less<>>;
using CompanionTable = std::map<std::string, std::function<void(engine::GameObject&)>, std::less<>>;

CompanionTable& Companions() {
  static CompanionTable companions;
  return companions;
}

TableType& Table() {
  static TableType table;
  static bool engineTypesAdded = false;
  if (!engineTypesAdded) {
    engineTypesAdded = true;  // first, so the registrations below see the table
    // This calls back into Table through Add, so it runs after both statics are initialised;
    // re-entering the initialisation of a function static is undefined in C++.
    RegisterEngineComponentReaders();
  }
  return table;
}

const Entry& Find(std::string_view name) {
  auto& table = Table();
  auto it = table.find(name);
  if (it == table.end()) throw std::invalid_argument(fmt::format("unknown component type '{0}'", name));
  return it->second;
}
}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory, AnyReader reader) {
  auto& table = Table();
  auto it = table.find(name);
  if (it != table.end()) {
    if (it->second.type != type)
      throw std::invalid_argument(fmt::format("component type name '{0}' is already taken by another class", name));
    // Same class again: the first factory stays, since it builds the same type.
    it->second.reader = std::move(reader);
    return;
  }
  table.emplace(std::move(name), Entry{type, std::move(factory), std::move(reader)});
}

bool ComponentRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

engine::Component& ComponentRegistry::Create(std::string_view name, engine::GameObject& object) {
  engine::Component& component = Find(name).factory(object);
  // An unknown name has already thrown in Find, so a companion never runs without its component.
  auto companion = Companions().find(name);
  if (companion != Companions().end()) companion->second(object);
  return component;
}

void ComponentRegistry::SetCompanion(std::string name, std::function<void(engine::GameObject&)> add) {
  if (add)
    Companions()[std::move(name)] = std::move(add);
  else if (auto it = Companions().find(name); it != Companions().end())
    Companions().erase(it);
}

void ComponentRegistry::ReadFields(std::string_view name, engine::Component& component, TemplateBinder& fields) {
  Find(name).reader(component, fields);
}

void ComponentRegistry::Unregister(std::string_view name) {
  auto& table = Table();
  auto it = table.find(name);
  // An engine type removed here does not come back by itself, because engineTypesAdded stays true.
  if (it != table.end()) table.erase(it);
}

}  // namespace framework
