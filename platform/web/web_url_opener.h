#pragma once
// Opens a web address in a new tab of the browser, cut off from the game's page.
#include <string>
#include <vector>

#include "engine/platform/url_opener.h"

namespace platform {

class WebUrlOpener : public engine::IUrlOpener {
 public:
  bool Open(const std::string& url) override;
  /** Addresses handed to the browser, oldest first. */
  const std::vector<std::string>& Opened() const { return opened; }

 private:
  std::vector<std::string> opened;
};

}  // namespace platform
