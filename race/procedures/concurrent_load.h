#pragma once
// A load that runs on its own while the phase goes on with other steps, and is awaited later:
// the track, the player's car and the race camera load side by side. Its outcome (the value or
// the error) waits in shared state, so the load may finish before or after it is awaited, and a
// phase that is left early simply cancels it.
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_waits.h"

namespace game {

template <typename T>
class ConcurrentLoad {
  struct State {
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
  };

 public:
  /** Spawns the load; it runs until its first wait before Start returns. */
  void Start(framework::Task<T> task) {
    state = std::make_shared<State>();
    handle = framework::TaskScheduler::Get().Spawn(Run(std::move(task), state));
  }
  /** Completes with the load's outcome once it is there. */
  framework::Task<T> Wait() {
    const std::shared_ptr<State> shared = state;
    if (!shared) throw std::logic_error("a load was awaited before it started");
    auto done = [shared] { return shared->done; };
    co_await framework::WaitUntil(done);
    if (shared->error) std::rethrow_exception(shared->error);
    if constexpr (!std::is_void_v<T>) co_return *shared->value;
  }
  void Cancel() {
    framework::TaskScheduler::Get().Cancel(handle);
    state = nullptr;
  }

 private:
  static framework::Task<void> Run(framework::Task<T> task, std::shared_ptr<State> shared) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
      } else {
        shared->value = co_await std::move(task);
      }
    } catch (...) {
      shared->error = std::current_exception();
    }
    shared->done = true;
  }

  std::shared_ptr<State> state;
  framework::TaskHandle handle;
};

}  // namespace game
