#pragma once
// The analytics event log: one JSON object per line in a file of the data folder, readable by a
// person and parseable by a tool. Lines are handed to a worker thread, so a report never waits for
// the disk; the file is rotated past a size (one older file is kept), and lines that pile up while
// the disk is stalled are dropped past a bound and counted instead of growing without end.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/io/background_writer.h"

namespace game {

class EventLog {
 public:
  struct Limits {
    /** The file is rotated before a write would take it past this size. */
    std::size_t maxFileBytes = 1024 * 1024;
    /** Bytes that may wait for the worker; lines beyond are dropped. */
    std::size_t maxPendingBytes = 256 * 1024;
  };

  static constexpr const char* FileName = "events.jsonl";
  static constexpr const char* RotatedFileName = "events.1.jsonl";

  /** Starts the worker that appends to folder/events.jsonl. */
  explicit EventLog(std::filesystem::path folder) : EventLog(std::move(folder), Limits{}) {}
  EventLog(std::filesystem::path folder, Limits limits);
  /** Writes what is still waiting, then ends the worker. */
  ~EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /** Hands one line (without its line feed) to the worker and returns at once; false when it was
   *  dropped because too much is already waiting. */
  bool Append(std::string line) {
    line.push_back('\n');
    return writer.Submit(std::move(line));
  }
  /** Blocks until every line handed over has been written (shutdown, tests). */
  void Flush() { writer.Flush(); }

  const std::filesystem::path& FilePath() const { return file; }
  std::filesystem::path RotatedFilePath() const { return file.parent_path() / RotatedFileName; }
  std::size_t LinesWritten() const { return writer.ItemsWritten(); }
  std::size_t LinesDropped() const { return writer.ItemsDropped(); }
  std::size_t WriteFailures() const { return writer.BatchesFailed(); }

 private:
  /** Appends a batch of lines (each with its line feed) on the worker; false when the file could
   *  not be written. */
  bool Write(const std::vector<std::string>& lines);

  std::filesystem::path file;
  Limits limits;
  framework::BackgroundWriter writer;
};

}  // namespace game
