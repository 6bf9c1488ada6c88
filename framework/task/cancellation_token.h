#pragma once
#include <memory>

namespace framework {

/** Lets a task ask whether the one who started it wants it to stop. A default token never is. */
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return state && *state; }
  bool CanBeCanceled() const { return static_cast<bool>(state); }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const bool> state) : state(std::move(state)) {}
  std::shared_ptr<const bool> state;
};

}  // namespace framework
