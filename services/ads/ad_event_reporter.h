#pragma once
// Where AdSystem reports its interstitial moments ("WebAdShow", "WebAdPlay", "WebAdClose"). The
// default reporter hands them to the analytics system; tests plug in their own.
#include <string_view>

namespace game {

class IAdEventReporter {
 public:
  virtual ~IAdEventReporter() = default;
  virtual void Report(std::string_view eventName) = 0;
};

/** The game's reporter: each moment goes to ReportEventSystem, and nowhere while it is not running. */
class AnalyticsAdEventReporter final : public IAdEventReporter {
 public:
  void Report(std::string_view eventName) override;
};

}  // namespace game
