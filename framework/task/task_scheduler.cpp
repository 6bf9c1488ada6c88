#include "framework/task/task_scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/task/task.h"

namespace framework {

namespace {
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

TaskScheduler& TaskScheduler::Get() {
  static TaskScheduler scheduler;
  return scheduler;
}

TaskScheduler::~TaskScheduler() { Clear(); }

TaskHandle TaskScheduler::Spawn(Task<void> task) {
  Task<void>::Handle handle = task.Release();
  if (!handle) throw std::invalid_argument("TaskScheduler::Spawn: empty task");
  if (handle.done()) {
    handle.destroy();
    throw std::invalid_argument("TaskScheduler::Spawn: task already finished");
  }
  detail::PromiseBase& promise = handle.promise();
  promise.root = &promise;
  std::uint64_t id = nextId++;
  entries.push_back(Entry{id, handle, &promise, false, false});
  ++depth;
  Run(entries.size() - 1, handle);
  --depth;
  Compact();
  return TaskHandle{id};
}

void TaskScheduler::Cancel(TaskHandle handle) {
  Entry* entry = Find(handle.id);
  if (!entry) return;
  if (entry->running) {
    // Its code is on the stack: it stops when control comes back to the scheduler.
    entry->cancelRequested = true;
    return;
  }
  Finish(static_cast<std::size_t>(entry - entries.data()));
  Compact();
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
  const Entry* entry = Find(handle.id);
  return entry && !entry->cancelRequested;
}

std::size_t TaskScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.frame && !e.cancelRequested; }));
}

void TaskScheduler::Update() {
  const long frame = engine::Time::FrameCount();
  // Every wait is asked at most once per frame, so a second call in one frame has nothing to do.
  if (updating || frame == lastUpdateFrame) return;
  updating = true;
  ++depth;
  lastUpdateFrame = frame;
  // Tasks spawned while updating already ran to their first wait; they are asked next time.
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries[i].frame || entries[i].running || entries[i].cancelRequested) continue;
    const detail::TaskWait wait = entries[i].promise->wait;
    if (!wait.ready || wait.notBefore > frame) continue;
    // A predicate may spawn (moving the entries) or cancel its own task: mark it running so a
    // cancel waits until the predicate has returned.
    entries[i].running = true;
    bool due = false;
    bool failed = false;
    try {
      due = wait.ready(wait.context);
    } catch (const std::exception& e) {
      engine::Log::Error("Task {0} failed while waiting: {1}", entries[i].id, e.what());
      failed = true;
    } catch (...) {
      engine::Log::Error("Task {0} failed while waiting: unknown exception", entries[i].id);
      failed = true;
    }
    Entry& entry = entries[i];
    entry.running = false;
    if (failed || entry.cancelRequested) {
      Finish(i);
      continue;
    }
    if (!due) continue;
    entry.promise->wait = {};
    Run(i, wait.frame);
  }
  --depth;
  updating = false;
  Compact();
}

void TaskScheduler::Clear() {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].frame) continue;
    if (entries[i].running)
      entries[i].cancelRequested = true;
    else
      Finish(i);
  }
  lastUpdateFrame = -1;
  Compact();
}

void TaskScheduler::BeginWait(detail::PromiseBase& awaiting, coro::coroutine_handle<> frame,
                              detail::WaitReady ready, void* context, bool nextFrame) {
  detail::PromiseBase* root = awaiting.root;
  if (!root) throw std::logic_error("a task waits without having been spawned");
  const long now = engine::Time::FrameCount();
  const bool askedThisFrame = lastUpdateFrame == now;
  root->wait = detail::TaskWait{frame, ready, context, (nextFrame || askedThisFrame) ? now + 1 : now};
}

TaskScheduler::Entry* TaskScheduler::Find(std::uint64_t id) {
  for (Entry& e : entries)
    if (e.id == id && e.frame) return &e;
  return nullptr;
}

const TaskScheduler::Entry* TaskScheduler::Find(std::uint64_t id) const {
  for (const Entry& e : entries)
    if (e.id == id && e.frame) return &e;
  return nullptr;
}

void TaskScheduler::Run(std::size_t index, coro::coroutine_handle<> frame) {
  entries[index].running = true;
  ++depth;
  frame.resume();
  --depth;
  // The entry may have moved: a task can spawn others while it runs.
  Entry& entry = entries[index];
  entry.running = false;
  if (entry.frame.done() || entry.cancelRequested) Finish(index);
}

void TaskScheduler::Finish(std::size_t index) {
  Entry& entry = entries[index];
  coro::coroutine_handle<> frame = std::exchange(entry.frame, {});
  std::exception_ptr error = frame.done() ? entry.promise->exception : nullptr;
  const std::uint64_t id = entry.id;
  entry.promise = nullptr;
  // Destroying the frame runs destructors of its locals, which may spawn or cancel tasks.
  ++depth;
  frame.destroy();
  --depth;
  if (error) engine::Log::Error("Task {0} failed: {1}", id, Describe(error));
}

void TaskScheduler::Compact() {
  if (depth > 0 || updating) return;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.frame; }),
                entries.end());
}

}  // namespace framework
