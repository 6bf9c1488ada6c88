#pragma once
// framework::Task<T>: the lazy coroutine type of every asynchronous sequence of the game.
// A task starts when it is spawned on the TaskScheduler or awaited by another task; awaiting a
// task hands control to it directly and gives back its result or rethrows its exception.
// Waits: NextFrame(), WaitSeconds(s), WaitSecondsRealtime(s), WaitUntil(fn), WaitWhile(fn),
// and `co_await tween` (framework/task/tween_awaiter.h).
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/task/coroutine.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_waits.h"

namespace framework {

namespace detail {

template <typename T>
struct TaskPromise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  template <typename U = T>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T& Result() {
    if (exception) std::rethrow_exception(exception);
    return *value;
  }
};

template <>
struct TaskPromise<void> : PromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
  void Result() {
    if (exception) std::rethrow_exception(exception);
  }
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = coro::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  ~Task() {
    if (handle) handle.destroy();
  }

  bool Valid() const { return static_cast<bool>(handle); }
  bool IsDone() const { return handle && handle.done(); }

  template <bool Move>
  struct Awaiter {
    Handle handle;
    bool await_ready() const noexcept { return !handle || handle.done(); }
#if TY_CORO_SYMMETRIC_TRANSFER
    template <typename P>
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<P> awaiting) noexcept {
      Chain(awaiting);
      return handle;
    }
#else
    // Runs the task until it first waits. Finished already: the awaiting task goes on at once
    // (false), without being resumed from inside it. The awaiting task is resumed only by a
    // later finish, so this awaiter is still there when resume() returns.
    template <typename P>
    bool await_suspend(coro::coroutine_handle<P> awaiting) noexcept {
      Chain(awaiting);
      promise_type& p = handle.promise();
      p.startingInline = true;
      handle.resume();
      p.startingInline = false;
      return !handle.done();
    }
#endif
    template <typename P>
    void Chain(coro::coroutine_handle<P> awaiting) noexcept {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>, "a Task can only be awaited inside a Task");
      promise_type& p = handle.promise();
      p.continuation = awaiting;
      p.root = awaiting.promise().root;
    }
    decltype(auto) await_resume() {
      if (!handle) throw std::invalid_argument("awaiting an empty task");
      if constexpr (std::is_void_v<T>)
        handle.promise().Result();
      else if constexpr (Move)
        return T(std::move(handle.promise().Result()));
      else
        return T(handle.promise().Result());
    }
  };
  /** Awaiting a task starts it; awaiting a finished one returns its result at once. */
  Awaiter<true> operator co_await() && noexcept { return {handle}; }
  Awaiter<false> operator co_await() & noexcept { return {handle}; }

 private:
  friend class TaskScheduler;
  friend struct detail::TaskPromise<T>;
  explicit Task(Handle h) noexcept : handle(h) {}
  Handle Release() noexcept { return std::exchange(handle, {}); }

  Handle handle;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(coro::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(coro::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace framework

#include "framework/task/tween_awaiter.h"
