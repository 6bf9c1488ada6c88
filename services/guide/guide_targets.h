#pragma once
// Where the guide finds the garage's controls: the garage form registers them while it is open.
namespace game {

class GuideGarage;

class GuideTargets {
 public:
  /** The garage form is open with these controls. */
  static void RegisterGarage(GuideGarage* garage) { current = garage; }
  /** The garage form closes; only the registered garage is let go. */
  static void UnregisterGarage(const GuideGarage* garage) {
    if (current == garage) current = nullptr;
  }
  /** The open garage's controls, or nullptr. */
  static GuideGarage* Garage() { return current; }

 private:
  static inline GuideGarage* current = nullptr;
};

}  // namespace game
