#pragma once
// The waits a task can co_await. Each keeps its state in the awaiting coroutine frame, and the
// scheduler asks it once per frame whether the task may go on.
//
// g++ 12 destroys the captures of a lambda written inside a co_await expression one time too
// many, so a captured shared_ptr loses a reference and frees what it points at. Name the
// predicate first, then await it:
//   auto arrived = [state] { return state->done; };
//   co_await WaitUntil(arrived);
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/time.h"
#include "framework/task/coroutine.h"
#include "framework/task/task_scheduler.h"

namespace framework {

namespace detail {
template <typename P>
void SuspendTask(coro::coroutine_handle<P> frame, WaitReady ready, void* context, bool nextFrame) {
  static_assert(std::is_base_of_v<PromiseBase, P>, "only a framework::Task can wait");
  TaskScheduler::Get().BeginWait(frame.promise(), frame, ready, context, nextFrame);
}
}  // namespace detail

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(coro::coroutine_handle<P> frame) {
    detail::SuspendTask(frame, [](void*) { return true; }, nullptr, true);
  }
  void await_resume() const noexcept {}
};

class SecondsAwaiter {
 public:
  SecondsAwaiter(float seconds, bool realtime) : seconds(seconds), realtime(realtime) {}
  /** A wait of zero or fewer seconds does not suspend. */
  bool await_ready() const noexcept { return seconds <= 0; }
  template <typename P>
  void await_suspend(coro::coroutine_handle<P> frame) {
    start = Now(realtime);
    detail::SuspendTask(frame, &Ready, this, false);
  }
  void await_resume() const noexcept {}

 private:
  static double Now(bool realtime) { return realtime ? engine::Time::UnscaledTime() : engine::Time::GetTime(); }
  static bool Ready(void* self) {
    auto* w = static_cast<SecondsAwaiter*>(self);
    return Now(w->realtime) - w->start >= w->seconds;
  }
  double seconds;
  bool realtime;
  double start = 0;
};

class ConditionAwaiter {
 public:
  ConditionAwaiter(std::function<bool()> predicate, bool until) : predicate(std::move(predicate)), until(until) {
    if (!this->predicate) throw std::invalid_argument("WaitUntil/WaitWhile needs a predicate");
  }
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(coro::coroutine_handle<P> frame) {
    detail::SuspendTask(frame, &Ready, this, false);
  }
  /** A predicate that threw ends the wait and rethrows in the task. */
  void await_resume() const {
    if (error) std::rethrow_exception(error);
  }

 private:
  static bool Ready(void* self) {
    auto* w = static_cast<ConditionAwaiter*>(self);
    try {
      return w->predicate() == w->until;
    } catch (...) {
      w->error = std::current_exception();
      return true;
    }
  }
  std::function<bool()> predicate;
  bool until;
  std::exception_ptr error;
};

/** Resumes in the next frame's Update, never in the frame it was awaited. */
inline NextFrameAwaiter NextFrame() { return {}; }
/** Waits scaled seconds (engine::Time::GetTime, follows the time scale). */
inline SecondsAwaiter WaitSeconds(float seconds) { return {seconds, false}; }
/** Waits real seconds (engine::Time::UnscaledTime). */
inline SecondsAwaiter WaitSecondsRealtime(float seconds) { return {seconds, true}; }
/** Resumes in the first Update in which predicate() is true; checked once per frame. */
inline ConditionAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate), true}; }
/** Resumes in the first Update in which predicate() is false; checked once per frame. */
inline ConditionAwaiter WaitWhile(std::function<bool()> predicate) { return {std::move(predicate), false}; }

}  // namespace framework
