#pragma once
// One running game per data folder: the process that holds the folder's lock is the only one that
// writes the save there. The desktop takes an advisory lock on a file in the folder, which the
// operating system releases when the process ends, however it ends; a port to a platform without
// one replaces the acquirer.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  /** Takes the folder, or gives nullptr and says why (another process holds it, or the lock file
   *  cannot be opened). */
  using Acquirer = std::function<std::unique_ptr<DataFolderLock>(const std::string& folder, std::string& problem)>;

  virtual ~DataFolderLock() = default;

  /** Takes the lock of folder for this process until the returned object is destroyed. A second
   *  holder in the same process is refused too. */
  static std::unique_ptr<DataFolderLock> Acquire(const std::string& folder, std::string& problem);
  /** Replaces how the lock is taken; an empty acquirer restores the desktop's. */
  static void SetAcquirer(Acquirer acquirer);

  /** The lock file's name inside the data folder. */
  static constexpr const char* FileName = "data.lock";
};

}  // namespace engine
