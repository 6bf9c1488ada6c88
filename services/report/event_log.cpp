#include "services/report/event_log.h"

#include <fstream>
#include <system_error>

namespace game {

EventLog::EventLog(std::filesystem::path folder, Limits limits)
    : file(std::move(folder) / FileName),
      limits(limits),
      writer([this](const std::vector<std::string>& lines) { return Write(lines); },
             {.waiting = framework::BackgroundWriter::Waiting::Queue, .maxPendingBytes = limits.maxPendingBytes}) {}

bool EventLog::Write(const std::vector<std::string>& lines) {
  std::error_code error;
  std::size_t size = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
  if (error) size = 0;
  std::ofstream out;
  auto open = [&] { out.open(file, std::ios::binary | std::ios::app); };
  open();
  for (const std::string& line : lines) {
    // A line that would take the file past its size starts a new file; the old one is kept once.
    if (size > 0 && size + line.size() > limits.maxFileBytes) {
      out.close();
      std::filesystem::rename(file, RotatedFilePath(), error);
      if (error) std::filesystem::remove(file, error);
      size = 0;
      open();
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    size += line.size();
  }
  out.flush();
  // No log line from here: the log's sink belongs to the main thread, which reads the count.
  return static_cast<bool>(out);
}

}  // namespace game
