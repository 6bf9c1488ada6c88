#pragma once
// `co_await tween` inside a Task: the task goes on once the tween has completed or was killed.
// The tween is asked once per frame in the task scheduler's update.

#include "framework/task/coroutine.h"
#include "framework/task/task_waits.h"
#include "tween/tween.h"

namespace framework {

class TweenAwaiter {
 public:
  explicit TweenAwaiter(tween::TweenPtr tween) : tween(std::move(tween)) {}
  /** A missing, killed or completed tween does not suspend. */
  bool await_ready() const noexcept { return Finished(tween.get()); }
  template <typename P>
  void await_suspend(coro::coroutine_handle<P> frame) {
    detail::SuspendTask(frame, &Ready, this, false);
  }
  void await_resume() const noexcept {}

 private:
  static bool Finished(const tween::Tween* t) { return !t || !t->IsActive() || t->IsComplete(); }
  static bool Ready(void* self) { return Finished(static_cast<TweenAwaiter*>(self)->tween.get()); }
  tween::TweenPtr tween;
};

/** Awaitable end of a tween (completed or killed). */
inline TweenAwaiter AwaitTween(tween::TweenPtr tween) { return TweenAwaiter(std::move(tween)); }

}  // namespace framework

namespace tween {
/** Found by argument-dependent lookup, so `co_await someTween;` works in any Task. */
inline framework::TweenAwaiter operator co_await(TweenPtr tween) { return framework::TweenAwaiter(std::move(tween)); }
}  // namespace tween
