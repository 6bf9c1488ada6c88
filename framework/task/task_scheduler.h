#pragma once
// Runs the game's coroutines. Every asynchronous sequence (start-up, loading, form animations,
// race routines) is a Task spawned here; the frame loop calls Update() once per frame, after
// advancing engine::Time, and that is the only place a suspended task continues.
// A waiting task costs no allocation per frame: its wait lives in its own coroutine frame.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "framework/task/coroutine.h"

namespace framework {

template <typename T>
class Task;

/** Identifies a spawned task; stays valid (and reports not running) after the task ended. */
struct TaskHandle {
  std::uint64_t id = 0;
  bool Valid() const { return id != 0; }
  bool operator==(const TaskHandle&) const = default;
};

namespace detail {

using WaitReady = bool (*)(void* context);

/** What the innermost suspended frame of a spawned task waits for. */
struct TaskWait {
  coro::coroutine_handle<> frame;  // resumed when ready(context) says so
  WaitReady ready = nullptr;      // nullptr: nothing to wait for
  void* context = nullptr;
  long notBefore = 0;  // first Time::FrameCount() in which ready is asked
};

struct PromiseBase {
  // The spawned task at the bottom of the await chain; its wait stands for the whole chain,
  // so destroying that one frame (which owns the awaited tasks) leaves nothing behind.
  PromiseBase* root = nullptr;
  coro::coroutine_handle<> continuation;
  std::exception_ptr exception;
  TaskWait wait;  // used on the root only
  bool startingInline = false;  // the awaiting task is inside its await_suspend (no symmetric transfer)

  coro::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
#if TY_CORO_SYMMETRIC_TRANSFER
    template <typename P>
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<P> self) noexcept {
      coro::coroutine_handle<> next = self.promise().continuation;
      return next ? next : coro::noop_coroutine();
    }
#else
    // A task that finishes while the awaiting one is still starting it hands nothing on: the
    // starter sees it done and goes on by itself, so a loop of such awaits stays flat on the
    // stack. Otherwise nothing of this frame is touched after the resume (it may be destroyed).
    template <typename P>
    void await_suspend(coro::coroutine_handle<P> self) noexcept {
      PromiseBase& promise = self.promise();
      if (promise.startingInline) return;
      if (coro::coroutine_handle<> next = promise.continuation) next.resume();
    }
#endif
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

}  // namespace detail

class TaskScheduler {
 public:
  static TaskScheduler& Get();
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  /** Starts the task at once; it runs until its first suspension before Spawn returns. */
  TaskHandle Spawn(Task<void> task);
  /** Stops the task at its current suspension point and destroys its frames, awaited tasks
   *  included; nothing of it runs afterwards. A task cancelling itself stops at its next wait. */
  void Cancel(TaskHandle handle);
  bool IsRunning(TaskHandle handle) const;
  /** Resumes the tasks whose wait is due; each at most once per call. */
  void Update();
  /** Destroys every task (tests, shutdown). */
  void Clear();
  std::size_t RunningCount() const;

  /** For awaitables: the task owning `awaiting` suspends at `frame` until ready(context) is
   *  true when asked in Update. With nextFrame it is first asked in the next frame; otherwise
   *  in this frame's Update unless that already ran. */
  void BeginWait(detail::PromiseBase& awaiting, coro::coroutine_handle<> frame, detail::WaitReady ready,
                 void* context, bool nextFrame);

 private:
  struct Entry {
    std::uint64_t id = 0;
    coro::coroutine_handle<> frame;  // null once finished or cancelled
    detail::PromiseBase* promise = nullptr;
    bool running = false;
    bool cancelRequested = false;
  };

  TaskScheduler() = default;
  Entry* Find(std::uint64_t id);
  const Entry* Find(std::uint64_t id) const;
  void Run(std::size_t index, coro::coroutine_handle<> frame);
  void Finish(std::size_t index);
  void Compact();

  std::vector<Entry> entries;
  std::uint64_t nextId = 1;
  int depth = 0;  // > 0 while a task runs or a frame is destroyed: entries are not erased then
  bool updating = false;
  long lastUpdateFrame = -1;
};

}  // namespace framework
