#pragma once
// Writes the save off the main thread, so a frame never waits for the disk. The main thread turns
// the record into bytes and hands them over; the worker writes them with the sink (on the device:
// temporary file, flush, rename, flush the folder). Only the newest bytes matter: bytes handed
// over while a write runs replace any that are still waiting, so a burst of saves costs one write
// after the current one.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/io/background_writer.h"

namespace game {

class SaveWriter {
 public:
  /** Writes one complete save; false when it failed (the sink logs why). Runs on the worker. */
  using Sink = std::function<bool(std::string_view bytes)>;

  /** Starts the worker. */
  explicit SaveWriter(Sink sink);
  /** Waits for the last bytes handed over to be written, then ends the worker. */
  ~SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  /** Hands bytes to the worker and returns at once. */
  void Submit(std::string bytes) { writer.Submit(std::move(bytes)); }
  /** Blocks until everything handed over has been written (shutdown, tests, tools). */
  void Flush() { writer.Flush(); }

  /** Writes finished so far, and how many of them failed. */
  std::size_t WritesFinished() const { return writer.BatchesFinished(); }
  std::size_t WritesFailed() const { return writer.BatchesFailed(); }
  /** Submissions that were replaced by newer bytes before the worker took them. */
  std::size_t WritesCoalesced() const { return writer.ItemsReplaced(); }

 private:
  framework::BackgroundWriter writer;
};

}  // namespace game
