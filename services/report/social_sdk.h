#pragma once
// Our stand-in for the social SDK's app events: initialised once at start-up, it takes named events
// with their parameters. Like the attribution stand-in it sends nothing; the event log is the
// record.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace game {

class SocialSdk {
 public:
  /** A parameter value as the SDK takes it: text or a number. */
  using Value = std::variant<std::string, double>;

  static SocialSdk& Instance();

  void Init() { initialized = true; }
  bool IsInitialized() const { return initialized; }
  /** Takes an app event; false before Init. */
  bool LogAppEvent(std::string_view name, const std::map<std::string, Value>& parameters);
  std::size_t EventsLogged() const { return eventsLogged; }
  void Reset() { *this = SocialSdk(); }

 private:
  bool initialized = false;
  std::size_t eventsLogged = 0;
};

}  // namespace game
