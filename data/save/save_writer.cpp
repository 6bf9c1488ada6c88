#include "data/save/save_writer.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace game {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A browser page without threads: the save folder lives in memory (the page copies it to its
// storage later), so writing at once costs the frame no disk wait.
SaveWriter::SaveWriter(Sink sink) : sink(std::move(sink)) {}

SaveWriter::~SaveWriter() { stopping = true; }

void SaveWriter::Submit(std::string bytes) {
  if (stopping) return;
  bool ok = false;
  writing = true;
  try {
    ok = sink(bytes);
  } catch (const std::exception& e) {
    engine::Log::Error("save: the write failed: {0}; the previous save is kept", e.what());
  }
  writing = false;
  ++finished;
  if (!ok) ++failed;
}

void SaveWriter::Flush() {}
#else
SaveWriter::SaveWriter(Sink sink) : sink(std::move(sink)), worker([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  // The worker writes what is still pending before it ends.
  worker.join();
}

void SaveWriter::Submit(std::string bytes) {
  {
    std::lock_guard lock(mutex);
    if (pending) ++coalesced;
    pending = std::move(bytes);
  }
  wake.notify_one();
}

void SaveWriter::Flush() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [this] { return !pending && !writing; });
}
#endif

std::size_t SaveWriter::WritesFinished() const {
  std::lock_guard lock(mutex);
  return finished;
}

std::size_t SaveWriter::WritesFailed() const {
  std::lock_guard lock(mutex);
  return failed;
}

std::size_t SaveWriter::WritesCoalesced() const {
  std::lock_guard lock(mutex);
  return coalesced;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
void SaveWriter::Run() {}
#else
void SaveWriter::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return pending || stopping; });
    if (!pending) break;  // stopping with nothing left to write
    std::string bytes = std::move(*pending);
    pending.reset();
    writing = true;
    lock.unlock();
    bool ok = false;
    try {
      ok = sink(bytes);
    } catch (const std::exception& e) {
      engine::Log::Error("save: the write failed: {0}; the previous save is kept", e.what());
    }
    lock.lock();
    writing = false;
    ++finished;
    if (!ok) ++failed;
    if (!pending) idle.notify_all();
  }
  idle.notify_all();
}

#endif

}  // namespace game
