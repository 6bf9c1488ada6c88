#pragma once
#include <string>

namespace engine {

/** Hands a web address to the system browser. Application::OpenURL only passes http and https
 *  addresses here, and an implementation must never run it through a shell. */
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  /** False when the platform could not open it. */
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
