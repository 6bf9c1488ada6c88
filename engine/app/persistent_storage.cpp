/*
 * Keeps one process-wide handler behind a mutex and runs it on the reporting thread with that lock
 * still held, so the handler must not call either method here.
 */
#include "engine/app/persistent_storage.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {
std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}
std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void PersistentStorage::SetWrittenHandler(std::function<void()> handler) {
  std::lock_guard lock(HandlerMutex());
  Handler() = std::move(handler);
}

void PersistentStorage::NotifyWritten() {
  std::lock_guard lock(HandlerMutex());
  if (Handler()) Handler()();
}

}  // namespace engine
