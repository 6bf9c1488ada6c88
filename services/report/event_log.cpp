#include "services/report/event_log.h"

#include <fstream>
#include <system_error>

namespace game {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A browser page without threads: the log folder lives in memory, so a line is written at once
// without the frame waiting for a disk.
EventLog::EventLog(std::filesystem::path folder, Limits limits) : file(std::move(folder) / FileName), limits(limits) {}

EventLog::~EventLog() { stopping = true; }

bool EventLog::Append(std::string line) {
  if (stopping) return false;
  if (pendingBytes + line.size() + 1 > limits.maxPendingBytes) {
    ++dropped;
    return false;
  }
  pendingBytes = line.size() + 1;
  writing = true;
  const std::vector<std::string> batch{std::move(line)};
  if (Write(batch)) ++written;
  else ++failures;
  writing = false;
  pendingBytes = 0;
  return true;
}

void EventLog::Flush() {}
#else
EventLog::EventLog(std::filesystem::path folder, Limits limits)
    : file(std::move(folder) / FileName), limits(limits), worker([this] { Run(); }) {}

EventLog::~EventLog() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  worker.join();
}

bool EventLog::Append(std::string line) {
  {
    std::lock_guard lock(mutex);
    if (pendingBytes + line.size() + 1 > limits.maxPendingBytes) {
      ++dropped;
      return false;
    }
    pendingBytes += line.size() + 1;
    pending.push_back(std::move(line));
  }
  wake.notify_one();
  return true;
}

void EventLog::Flush() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [this] { return pending.empty() && !writing; });
}
#endif

std::size_t EventLog::LinesWritten() const {
  std::lock_guard lock(mutex);
  return written;
}

std::size_t EventLog::LinesDropped() const {
  std::lock_guard lock(mutex);
  return dropped;
}

std::size_t EventLog::WriteFailures() const {
  std::lock_guard lock(mutex);
  return failures;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
void EventLog::Run() {}
#else
void EventLog::Run() {
  std::vector<std::string> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !pending.empty(); });
      if (pending.empty()) return;  // stopping with nothing left
      batch.swap(pending);
      pendingBytes = 0;
      writing = true;
    }
    const bool ok = Write(batch);
    {
      std::lock_guard lock(mutex);
      if (ok) written += batch.size();
      else ++failures;
      writing = false;
    }
    idle.notify_all();
    batch.clear();
  }
}
#endif

bool EventLog::Write(const std::vector<std::string>& lines) {
  std::error_code error;
  std::size_t size = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
  if (error) size = 0;
  std::ofstream out;
  auto open = [&] { out.open(file, std::ios::binary | std::ios::app); };
  open();
  for (const std::string& line : lines) {
    // A line that would take the file past its size starts a new file; the old one is kept once.
    if (size > 0 && size + line.size() + 1 > limits.maxFileBytes) {
      out.close();
      std::filesystem::rename(file, RotatedFilePath(), error);
      if (error) std::filesystem::remove(file, error);
      size = 0;
      open();
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    size += line.size() + 1;
  }
  out.flush();
  // No log line from here: the log's sink belongs to the main thread, which reads the count.
  return static_cast<bool>(out);
}

}  // namespace game
