#pragma once
// Where AdSystem reports its interstitial moments ("WebAdShow", "WebAdPlay", "WebAdClose"). The
// analytics system plugs in its own reporter; until one is given the names go to the log.
#include <string_view>

namespace game {

class IAdEventReporter {
 public:
  virtual ~IAdEventReporter() = default;
  virtual void Report(std::string_view eventName) = 0;
};

/** The reporter used when no analytics system is connected: one log line per event. */
class LogAdEventReporter final : public IAdEventReporter {
 public:
  void Report(std::string_view eventName) override;
};

}  // namespace game
