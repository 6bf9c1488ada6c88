#pragma once
// A developer aid: when its key goes down, the last drawn frame is written as
// "Screenshot_yyyy_MM_dd_HH_mm_ss.png" in the working directory. Keys reach it through
// NotifyKeyDown, which the platform's keyboard handling calls with the key's name ("F12").
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace framework {
class TemplateBinder;
}

namespace game {

class TakeScreenShot final : public engine::Component {
 public:
  /** The key's name as the platform reports it, compared without regard to case. */
  std::string mTakeKey = "F12";
  /** Kept for the templates that set it; the renderer writes the frame at screen size. */
  int mSize = 1;

  void Bind(framework::TemplateBinder& b);

  /** Every enabled TakeScreenShot whose key this is takes a screenshot. */
  static void NotifyKeyDown(std::string_view key);
  /** Writes the last frame now; the file's path, or empty when the platform could not. */
  std::string Take() const;
  /** "Screenshot_" + the local time as yyyy_MM_dd_HH_mm_ss + ".png". */
  static std::string FileNameNow();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<TakeScreenShot*> active;
};

}  // namespace game
