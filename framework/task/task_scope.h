#pragma once
// Tasks that belong to one owner: spawned through the owner's TaskScope member, they end when the
// scope does (the owner goes, or asks for it), so no routine of a form, a component or a
// procedure ever resumes after its owner. A task that already finished costs nothing to end.
#include <vector>

#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"

namespace framework {

class TaskScope {
 public:
  TaskScope() = default;
  ~TaskScope() { CancelAll(); }
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;

  /** Starts the task on the scheduler (it runs to its first wait now) as one of this scope's. */
  TaskHandle Spawn(Task<void> task) {
    // Forget the ones that ended by themselves, so a long-lived owner's list stays short.
    std::erase_if(handles, [](TaskHandle h) { return !TaskScheduler::Get().IsRunning(h); });
    TaskHandle handle = TaskScheduler::Get().Spawn(std::move(task));
    if (TaskScheduler::Get().IsRunning(handle)) handles.push_back(handle);
    return handle;
  }
  /** Ends one task of this scope (nothing happens for a finished or unknown one) and clears the handle. */
  void Cancel(TaskHandle& handle) {
    if (!handle.Valid()) return;
    std::erase(handles, handle);
    TaskScheduler::Get().Cancel(handle);
    handle = {};
  }
  /** Ends every task of this scope that is still running. */
  void CancelAll() {
    // An ending task may start another (a local's destructor); that one ends too.
    while (!handles.empty()) {
      std::vector<TaskHandle> ending;
      ending.swap(handles);
      for (TaskHandle handle : ending) TaskScheduler::Get().Cancel(handle);
    }
  }
  bool IsRunning(TaskHandle handle) const { return TaskScheduler::Get().IsRunning(handle); }
  /** How many of this scope's tasks are still running. */
  std::size_t RunningCount() const {
    std::size_t count = 0;
    for (TaskHandle handle : handles) count += TaskScheduler::Get().IsRunning(handle) ? 1 : 0;
    return count;
  }

 private:
  std::vector<TaskHandle> handles;
};

}  // namespace framework
