/*
 * Keeps one process-wide map from a logic name to its class type and factory. Register in the
 * header feeds Add, and Create runs the stored factory for a new instance on each call.
 */
#include "framework/templates/logic_registry.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace framework {
namespace {
struct Entry {
  std::type_index type;
  LogicRegistry::Factory factory;
};
// The function-local static is built on first use, so callers need no set-up order. std::less<>
// lets find take a string_view without building a std::string.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}
}  // namespace

void LogicRegistry::Add(std::string name, std::type_index type, Factory factory) {
  auto& table = Table();
  auto it = table.find(name);
  if (it != table.end()) {
    // For the same type the first factory stays and the new one is dropped.
    if (it->second.type != type)
      throw std::invalid_argument(fmt::format("logic name '{0}' is already taken by another class", name));
    return;
  }
  table.emplace(std::move(name), Entry{type, std::move(factory)});
}

bool LogicRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::unique_ptr<TemplateLogic> LogicRegistry::Create(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) throw std::invalid_argument(fmt::format("unknown logic class '{0}'", name));
  return it->second.factory();
}

void LogicRegistry::Unregister(std::string_view name) {
  auto it = Table().find(name);
  if (it != Table().end()) Table().erase(it);
}

}  // namespace framework
