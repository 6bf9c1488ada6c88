#pragma once
// A control of another form lifted into a lesson, so it draws and takes touches above the
// lesson's cover; it goes back where it came from when the lesson ends, however it ends. Back
// home it takes its own layout place again, so a window reshaped meanwhile moves nothing.
#include "engine/math/types.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class LiftedControl {
 public:
  LiftedControl() = default;
  ~LiftedControl() { PutBack(); }
  LiftedControl(const LiftedControl&) = delete;
  LiftedControl& operator=(const LiftedControl&) = delete;

  /** Re-parents the control under into, keeping where it stands, as into's last child. */
  void Lift(engine::RectTransform& control, engine::Transform& into);
  /** Back under the parent it had; nothing when nothing is lifted, or when its own form took it
   *  back meanwhile. */
  void PutBack();
  /** Back under this parent: where it was when it is the parent it had. */
  void PutBack(engine::Transform& parent);
  engine::RectTransform* Control() const { return control; }

 private:
  engine::RectTransform* control = nullptr;
  engine::Transform* parent = nullptr;
  engine::Transform* liftedInto = nullptr;
  engine::Vector2 anchoredPosition{0, 0};
  int siblingIndex = 0;
};

}  // namespace game
