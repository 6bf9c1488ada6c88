#pragma once
// The data folder's lock in the browser: the tab that holds the folder's Web Lock, or its lease in
// local storage where the page has no Web Locks (WebStorage asks for it before the game starts),
// is the one that saves. A tab that does not hold it is refused
// the way a second game on a desktop data folder is (it plays on without saving), and the page
// says so on screen.
#include <memory>
#include <string>

#include "engine/app/data_folder_lock.h"

namespace platform {

class WebFolderLock final : public engine::DataFolderLock {
 public:
  /** Makes Acquire the data folder lock's acquirer. */
  static void Install();
  /** The folder for this tab, or nullptr with the reason when the game is open in another tab. */
  static std::unique_ptr<engine::DataFolderLock> Acquire(const std::string& folder, std::string& problem);

  /** What the page shows a tab that does not save. */
  static constexpr const char* Notice = "Torque Yard is open in another tab. This tab plays on but does not save.";
};

}  // namespace platform
