#pragma once
// What a phase may tell the loading screen while it loads: how far along it is. The loading form
// answers; phases above the menus (the race) reach it through this without naming the form.

namespace game {

class LoadingProgress {
 public:
  virtual ~LoadingProgress() = default;
  /** Moves the shown percentage to progress (0..1) over seconds (at once for 0). */
  virtual void SetProgress(float progress, float seconds) = 0;
};

}  // namespace game
