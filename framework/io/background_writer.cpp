/*
 * Collects items and passes them to the sink in batches, in one of two builds. With threads,
 * Submit adds to pending under the mutex and wakes Run, which takes the whole list and calls the
 * sink unlocked. Without threads, Submit calls the sink itself, so Flush and Run have nothing to
 * do.
 */
#include "framework/io/background_writer.h"

#include <utility>

namespace framework {

bool BackgroundWriter::WriteBatch(const std::vector<std::string>& batch) {
  try {
    return sink(batch);
  } catch (...) {
    return false;
  }
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
BackgroundWriter::BackgroundWriter(Sink sink, Options options) : sink(std::move(sink)), options(options) {}

BackgroundWriter::~BackgroundWriter() { stopping = true; }

bool BackgroundWriter::Submit(std::string item) {
  if (stopping) return false;
  if (options.waiting == Waiting::Queue && pendingBytes + item.size() > options.maxPendingBytes) {
    ++dropped;
    return false;
  }
  pendingBytes = item.size();
  writing = true;
  const std::vector<std::string> batch{std::move(item)};
  const bool ok = WriteBatch(batch);
  writing = false;
  pendingBytes = 0;
  ++finished;
  if (ok) ++itemsWritten;
  else ++failed;
  // True means the item was accepted; a failed write shows only in the failed count.
  return true;
}

void BackgroundWriter::Flush() {}

void BackgroundWriter::Run() {}
#else
// worker is the last member declared, so everything Run uses is built before the thread starts.
BackgroundWriter::BackgroundWriter(Sink sink, Options options)
    : sink(std::move(sink)), options(options), worker([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex);
    // Set under the lock, so the worker cannot miss it between testing its condition and falling
    // asleep.
    stopping = true;
  }
  wake.notify_all();
  // The worker writes what is still waiting before it ends.
  worker.join();
}

bool BackgroundWriter::Submit(std::string item) {
  {
    std::lock_guard lock(mutex);
    if (options.waiting == Waiting::Newest) {
      // If a, b and c arrive during one write, replaced grows by 2 and only c is written.
      replaced += pending.size();
      pending.clear();
    } else if (pendingBytes + item.size() > options.maxPendingBytes) {
      ++dropped;
      return false;
    }
    pendingBytes += item.size();
    pending.push_back(std::move(item));
  }
  wake.notify_one();
  return true;
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex);
  // An empty list is not enough: Run empties it before the sink has written the batch.
  idle.wait(lock, [this] { return pending.empty() && !writing; });
}

void BackgroundWriter::Run() {
  std::vector<std::string> batch;
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !pending.empty(); });
    if (pending.empty()) break;  // stopping with nothing left to write
    batch.swap(pending);
    // The batch being written no longer counts towards maxPendingBytes.
    pendingBytes = 0;
    writing = true;
    lock.unlock();
    const bool ok = WriteBatch(batch);
    lock.lock();
    writing = false;
    ++finished;
    // A failed batch counts once, whatever its size, and is not retried.
    if (ok) itemsWritten += batch.size();
    else ++failed;
    batch.clear();
    if (pending.empty()) idle.notify_all();
  }
  idle.notify_all();
}
#endif

std::size_t BackgroundWriter::BatchesFinished() const {
  std::lock_guard lock(mutex);
  return finished;
}

std::size_t BackgroundWriter::BatchesFailed() const {
  std::lock_guard lock(mutex);
  return failed;
}

std::size_t BackgroundWriter::ItemsWritten() const {
  std::lock_guard lock(mutex);
  return itemsWritten;
}

std::size_t BackgroundWriter::ItemsReplaced() const {
  std::lock_guard lock(mutex);
  return replaced;
}

std::size_t BackgroundWriter::ItemsDropped() const {
  std::lock_guard lock(mutex);
  return dropped;
}

}  // namespace framework
