#pragma once
// Writes off the main thread, so a frame never waits for the disk: the caller hands over items
// (a save's bytes, a log's lines) and returns at once; a worker thread hands what is waiting to the
// sink in one batch. Two ways to wait: Newest keeps only the last item handed over while a write
// runs (of a save only the newest matters, so a burst costs one write after the current one); Queue
// keeps every item in order up to a bound in bytes, past which new items are dropped and counted
// instead of growing without end (a log while the disk stalls). A browser page without threads
// writes at once in the caller's frame: its files live in memory.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace framework {

class BackgroundWriter {
 public:
  enum class Waiting { Newest, Queue };
  struct Options {
    Waiting waiting = Waiting::Queue;
    /** Bytes that may wait for the worker (Queue); an item that would pass them is dropped. */
    std::size_t maxPendingBytes = std::numeric_limits<std::size_t>::max();
  };
  /** Writes one batch, in the order handed over; false when it failed. Runs on the worker; an
   *  exception it lets out counts as a failure. */
  using Sink = std::function<bool(const std::vector<std::string>& batch)>;

  /** Starts the worker. */
  BackgroundWriter(Sink sink, Options options);
  /** Writes what is still waiting, then ends the worker. */
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  /** Hands an item to the worker and returns at once; false when it was dropped. */
  bool Submit(std::string item);
  /** Blocks until everything handed over has been written (shutdown, tests, tools). */
  void Flush();

  /** Batches the sink finished, and how many of them failed. */
  std::size_t BatchesFinished() const;
  std::size_t BatchesFailed() const;
  /** Items of the batches that were written. */
  std::size_t ItemsWritten() const;
  /** Items replaced by newer ones before the worker took them (Newest). */
  std::size_t ItemsReplaced() const;
  /** Items dropped because too many bytes were waiting (Queue). */
  std::size_t ItemsDropped() const;

 private:
  void Run();
  /** Hands a batch to the sink and counts the outcome; called without the lock held. */
  bool WriteBatch(const std::vector<std::string>& batch);

  Sink sink;
  Options options;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::vector<std::string> pending;
  std::size_t pendingBytes = 0;
  bool writing = false;
  bool stopping = false;
  std::size_t finished = 0;
  std::size_t failed = 0;
  std::size_t itemsWritten = 0;
  std::size_t replaced = 0;
  std::size_t dropped = 0;
  std::thread worker;
};

}  // namespace framework
