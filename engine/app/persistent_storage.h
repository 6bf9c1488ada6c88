#pragma once
// Where a platform learns that a file in the persistent data folder was written for good (the
// save's atomic replace). On the desktop the file system keeps it and nobody listens; the browser
// keeps the folder in memory and copies it to the page's IndexedDB when told here.
#include <functional>

namespace engine {

class PersistentStorage {
 public:
  /** Runs after every durable write. It may be called on the save writer's thread where there is
   *  one, so it must only hand the news over. Empty stops listening. */
  static void SetWrittenHandler(std::function<void()> handler);
  /** Called by whoever finished writing a file in the persistent data folder. */
  static void NotifyWritten();
};

}  // namespace engine
