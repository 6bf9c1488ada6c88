#pragma once
// Web addresses to the system browser through SDL_OpenURL, which hands them to the desktop
// without a shell.
#include <string>
#include <vector>

#include "engine/platform/url_opener.h"

namespace platform {

class SdlUrlOpener : public engine::IUrlOpener {
 public:
  /** Only http and https addresses are passed on, even if a caller skipped the engine's check. */
  bool Open(const std::string& url) override;
  /** Addresses handed to the browser, oldest first. */
  const std::vector<std::string>& Opened() const { return opened; }

 private:
  std::vector<std::string> opened;
};

}  // namespace platform
