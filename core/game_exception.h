#pragma once
// The game's own error for broken configuration: a table, a setting or a template that does not
// say what the code needs. It carries only a message.
#include <stdexcept>
#include <string>

namespace game {

class GameException : public std::runtime_error {
 public:
  explicit GameException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
