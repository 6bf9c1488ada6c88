#include "engine/app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/log.h"

namespace engine {
namespace {

// flock belongs to the open file, so a second open of the same file, even in this process, is
// refused while the first is held; the kernel drops it when the descriptor closes or the process
// dies.
class FlockDataFolderLock final : public DataFolderLock {
 public:
  explicit FlockDataFolderLock(int fd) : fd(fd) {}
  ~FlockDataFolderLock() override {
    ::flock(fd, LOCK_UN);
    ::close(fd);
  }

 private:
  int fd;
};

std::string HolderOf(int fd) {
  char text[32] = {};
  ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
  std::string_view holder(text, read > 0 ? static_cast<std::size_t>(read) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.remove_suffix(1);
  return std::string(holder);
}

std::unique_ptr<DataFolderLock> AcquireWithFlock(const std::string& folder, std::string& problem) {
  const std::string path = folder + "/" + DataFolderLock::FileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    if (error == EROFS || error == EACCES || error == EPERM)
      problem = fmt::format("the folder is read-only (cannot create {0}: {1})", path, std::strerror(error));
    else
      problem = fmt::format("cannot open {0}: {1}", path, std::strerror(error));
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    std::string holder = HolderOf(fd);
    ::close(fd);
    if (error == EWOULDBLOCK)
      problem = holder.empty() ? std::string("another game is using it")
                               : fmt::format("another game (process {0}) is using it", holder);
    else
      problem = fmt::format("cannot lock {0}: {1}", path, std::strerror(error));
    return nullptr;
  }
  // Which process holds the folder, for the message of the next one that tries.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
    Log::Warning("data folder lock {0}: cannot note the process id: {1}", path, std::strerror(errno));
  return std::make_unique<FlockDataFolderLock>(fd);
}

DataFolderLock::Acquirer& CurrentAcquirer() {
  static DataFolderLock::Acquirer acquirer;
  return acquirer;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& problem) {
  if (CurrentAcquirer()) return CurrentAcquirer()(folder, problem);
  return AcquireWithFlock(folder, problem);
}

void DataFolderLock::SetAcquirer(Acquirer acquirer) { CurrentAcquirer() = std::move(acquirer); }

}  // namespace engine
